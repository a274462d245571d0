/*
 * Formats second counts as clock texts and counts the seconds from the start of 2001 to a local
 * date. Dates are first turned into day numbers, so leap years are handled by whole-number
 * arithmetic alone.
 */
#include "foundation/TimeConverter.h"

#include <ctime>

#include "foundation/NumbersToString.h"

namespace Utils {

std::string TimeConverter::GetDoubleNum(long num) { return NumbersToString::Padded(num, 2); }
std::string TimeConverter::GetDoubleNum(int num) { return NumbersToString::Padded(num, 2); }

std::string TimeConverter::SecondToMinSecPoints(long seconds) {
  if (seconds <= 0) return "00:00";
  const long minutes = seconds / 60;  // whole numbers: no rounding on long timers
  return GetDoubleNum(minutes) + ":" + GetDoubleNum(seconds - minutes * 60);
}
std::string TimeConverter::SecondToMinSecPoints(int seconds) {
  return SecondToMinSecPoints(static_cast<long>(seconds));
}

// 3725 s gives 1 hour with 125 s left, then 2 minutes and 5 s: "01:02:05". Zero and negative
// counts read as all zeros.
std::string TimeConverter::SecondToHourMinSec(long seconds) {
  if (seconds <= 0) return "00:00:00";
  const long hours = seconds / 3600;
  const long rest = seconds - hours * 3600;
  const long minutes = rest / 60;
  return GetDoubleNum(hours) + ":" + GetDoubleNum(minutes) + ":" + GetDoubleNum(rest - minutes * 60);
}
std::string TimeConverter::SecondToHourMinSec(int seconds) { return SecondToHourMinSec(static_cast<long>(seconds)); }

namespace {
// Days from 1970-01-01 to a date of the proleptic Gregorian calendar.
long DaysFromCivil(long y, long m, long d) {
  // The year is counted from March, which puts the leap day last. January and February therefore
  // belong to the year before: 2001-01-01 is worked out in year 2000.
  y -= m <= 2;
  // Rounds down for negative years too, so yoe stays within 0 to 399.
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // A 400-year era has 146097 days, and 719468 moves the origin to 1970-01-01. For 2001-01-01 the
  // era is 5 and doe is 306, giving 730485 + 306 - 719468 = 11323.
  return era * 146097 + doe - 719468;
}
}  // namespace

long DataTimeNow::SecondsSince2001(int year, int month, int day, int hour, int minute, int second) {
  const long days = DaysFromCivil(year, month, day) - DaysFromCivil(2001, 1, 1);
  return days * 86400 + hour * 3600L + minute * 60L + second;
}

long DataTimeNow::GetSeconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // The tm structure counts years from 1900 and months from 0.
  return SecondsSince2001(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                          local.tm_sec);
}

}  // namespace Utils
