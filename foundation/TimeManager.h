#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace Bonus {

// A clock that changing the device's time cannot skip: the time is fetched from a web
// address, kept, and advanced by the engine's monotonic real clock. UTC throughout. With no
// address set, and until a fetch succeeds, the clock is the device's UTC time.
class TimeManager : public engine::Component {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  // Setting: the HTTPS address whose answer is one "YYYY-MM-DDTHH:MM:SSZ" text. Empty here.
  static std::string URL_TIME;
  static constexpr double FETCH_TIMEOUT_SECONDS = 10.0;
  static constexpr std::size_t MAX_ANSWER_BYTES = 256;

  static TimeManager* instance();
  static TimePoint GetCurrentTime();
  static bool TimeInited();
  // The last date-time text obtained: the web answer, or the device's UTC time as text.
  static const std::optional<std::string>& dateTime();

  void UpdateTimers() { Fetch(); }
  void DispatchDateInitedComplete() {}

  // "YYYY-MM-DDTHH:MM:SSZ" exactly (trailing white space allowed); none for anything else.
  static std::optional<TimePoint> ParseTime(std::string_view text);
  static std::string FormatTime(TimePoint time);
  // The device's clock (tests put their own in; nullptr restores the system clock).
  static void SetDeviceClock(std::function<TimePoint()> clock);

  void Awake() override;
  void OnDestroy() override;
  void OnApplicationFocus(bool focus) override;

 private:
  void Fetch();
  void Apply(uint64_t fetch, TimePoint time);

  uint64_t fetches_ = 0;       // fetches started
  uint64_t appliedFetch_ = 0;  // the fetch whose answer the clock runs on; 0 = none yet
  TimePoint currentTime_{};
  double appliedAtRealSeconds_ = 0;
};

}  // namespace Bonus
