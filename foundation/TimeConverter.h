#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace Utils {

// Clock texts for timers and best times. Minutes are not capped: 6000 s is "100:00".
class TimeConverter : public engine::Component {
 public:
  static std::string SecondToMinSecPoints(long seconds);
  static std::string SecondToMinSecPoints(int seconds);
  static std::string GetDoubleNum(long num);
  static std::string GetDoubleNum(int num);
  static std::string SecondToHourMinSec(long seconds);
  static std::string SecondToHourMinSec(int seconds);
  BM_CLONEABLE(TimeConverter)
};

// Whole seconds from 2001-01-01 00:00:00 to the device's local date and time.
class DataTimeNow {
 public:
  static long GetSeconds();
  // The same count for a given local date and time.
  static long SecondsSince2001(int year, int month, int day, int hour, int minute, int second);
};

}  // namespace Utils
