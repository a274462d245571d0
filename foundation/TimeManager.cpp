/*
 * Keeps a UTC clock that runs on from the last accepted web answer. Awake makes one component the
 * shared clock and starts a fetch; regaining focus or calling UpdateTimers starts another. A good
 * answer passes through ParseTime to Apply, which stores it with the engine's real-time reading,
 * and GetCurrentTime adds the real time elapsed since. The date-time text and the replaceable
 * device clock belong to the process, while the fetched time is lost with the component.
 */
#include "foundation/TimeManager.h"

#include <cctype>
#include <ctime>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/net/Http.h"

namespace Bonus {
namespace {
TimeManager* g_instance = nullptr;

// Empty until the first Fetch, which is what TimeInited reports.
std::optional<std::string>& DateTimeText() {
  static std::optional<std::string> text;
  return text;
}

std::function<TimeManager::TimePoint()>& DeviceClock() {
  static std::function<TimeManager::TimePoint()> clock;
  return clock;
}

TimeManager::TimePoint DeviceNow() { return DeviceClock() ? DeviceClock()() : std::chrono::system_clock::now(); }

// What reaches the log from outside is short and printable.
std::string Capped(std::string_view text) {
  std::string out;
  // The cast matters: isprint is undefined for negative char values.
  for (char c : text.substr(0, 64)) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
  if (text.size() > 64) out += "...";
  return out;
}

// Reads exactly n digits; the text's end, a sign or a space makes it fail. On failure value may
// hold the digits read so far.
bool Digits(std::string_view s, size_t at, size_t n, int& value) {
  value = 0;
  for (size_t i = at; i < at + n; ++i) {
    if (i >= s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
    value = value * 10 + (s[i] - '0');
  }
  return true;
}
}  // namespace

std::string TimeManager::URL_TIME;

TimeManager* TimeManager::instance() { return g_instance && g_instance->alive() ? g_instance : nullptr; }

bool TimeManager::TimeInited() { return DateTimeText().has_value(); }

const std::optional<std::string>& TimeManager::dateTime() { return DateTimeText(); }

void TimeManager::SetDeviceClock(std::function<TimePoint()> clock) { DeviceClock() = std::move(clock); }

TimeManager::TimePoint TimeManager::GetCurrentTime() {
  TimeManager* clock = instance();
  // Fetch numbers start at 1, so 0 can mean that no answer has been applied.
  if (!clock || clock->appliedFetch_ == 0) return DeviceNow();
  double elapsed = engine::Time::realtimeSinceStartup() - clock->appliedAtRealSeconds_;
  // The negated comparison also catches NaN, so the clock never falls behind the fetched time.
  if (!(elapsed >= 0)) elapsed = 0;
  // With 12:00:00 applied at real second 100, a call at second 160.5 gives 12:01:00.5.
  return clock->currentTime_ +
         std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(elapsed));
}

std::optional<TimeManager::TimePoint> TimeManager::ParseTime(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  // The length is tested first, which makes the fixed positions after it valid to read.
  if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':' ||
      text[19] != 'Z')
    return std::nullopt;
  int y, mo, d, h, mi, s;
  if (!Digits(text, 0, 4, y) || !Digits(text, 5, 2, mo) || !Digits(text, 8, 2, d) || !Digits(text, 11, 2, h) ||
      !Digits(text, 14, 2, mi) || !Digits(text, 17, 2, s))
    return std::nullopt;
  using namespace std::chrono;
  year_month_day date{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
  // The calendar check refuses dates such as 2023-02-29. Hour 24 and second 60 are refused as
  // well, so a leap second does not parse.
  if (y < 1970 || !date.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
  return time_point_cast<system_clock::duration>(sys_days{date} + hours{h} + minutes{mi} + seconds{s});
}

std::string TimeManager::FormatTime(TimePoint time) {
  std::time_t t = std::chrono::system_clock::to_time_t(time);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
  return buf;
}

void TimeManager::Awake() {
  // A second clock, for instance from a scene loaded again, removes its own object and starts no
  // fetch; the first keeps its fetched time.
  if (instance() && instance() != this) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  g_instance = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  Fetch();
}

void TimeManager::OnDestroy() {
  // A duplicate being destroyed must not unregister the clock in use.
  if (g_instance == this) g_instance = nullptr;
}

void TimeManager::OnApplicationFocus(bool focus) {
  if (focus) Fetch();
}

void TimeManager::Fetch() {
  // Numbered before the request starts and captured by the callback, so Apply can tell which
  // answer is newer.
  uint64_t fetch = ++fetches_;
  // The device's time fills the text at once, so dateTime() has a value even with no address or
  // after a failed request.
  DateTimeText() = FormatTime(DeviceNow());
  if (URL_TIME.empty()) return;

  engine::HttpOptions options;
  options.timeoutSeconds = FETCH_TIMEOUT_SECONDS;
  options.maxBodyBytes = MAX_ANSWER_BYTES;
  options.httpsOnly = true;
  // The answer may arrive after the component is gone; the weak reference then yields null and the
  // answer is dropped.
  engine::Weak<TimeManager> self(this);
  engine::Http::Get(URL_TIME, options, [self, fetch](engine::HttpResult result) {
    TimeManager* clock = self.get();
    if (!clock) return;
    std::optional<TimePoint> time;
    if (result.ok) time = ParseTime(result.body);
    if (!time) {
      engine::Log::Warning("TimeManager: clock answer not used (" +
                           Capped(result.ok ? "not a date-time" : result.error) + ")");
      return;
    }
    clock->Apply(fetch, *time);
  });
}

void TimeManager::Apply(uint64_t fetch, TimePoint time) {
  // Answers can come back out of order; an older fetch never overrides a newer one.
  if (fetch <= appliedFetch_) return;
  // If fetch 2 is answered before fetch 1, this holds 2 and the late answer to 1 is ignored. The
  // time and the real-clock reading below belong together, since elapsed time is measured from
  // that reading.
  appliedFetch_ = fetch;
  currentTime_ = time;
  appliedAtRealSeconds_ = engine::Time::realtimeSinceStartup();
  DateTimeText() = FormatTime(time);
  engine::Log::Info("dateTime " + Capped(*DateTimeText()));
}

}  // namespace Bonus
