/*
 * Schedules and cancels notifications by starting systemd's command-line tools through
 * ProcessSpawner. Both directions rely on UNIT_PREFIX: Add puts it at the front of each unit name,
 * and RemoveAllPending stops the timers that match it. Only a failure to start a tool is logged,
 * not a failure of the tool itself.
 */
#include "services/desktop/SystemdTimerNotifications.h"

#include <chrono>

#include "engine/core/Log.h"
#include "services/desktop/ProcessSpawner.h"

bool SystemdTimerNotifications::Available() {
  return ProcessSpawner::Available("systemd-run") && ProcessSpawner::Available("notify-send") &&
         ProcessSpawner::Available("systemctl");
}

void SystemdTimerNotifications::RemoveAllPending() {
  std::string error;
  // No shell is involved, so systemctl itself expands the pattern.
  if (!ProcessSpawner::Spawn({"systemctl", "--user", "stop", std::string(UNIT_PREFIX) + "*.timer"}, error))
    engine::Log::Warning("Notifications: " + error);
}

void SystemdTimerNotifications::Add(int id, const std::string& title, const std::string& body, double seconds) {
  // A unit name of its own per request: a timer still stopping cannot refuse the new one.
  const long long stamp =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  const std::string unit = std::string(UNIT_PREFIX) + std::to_string(id) + "-" + std::to_string(stamp);
  std::string error;
  // Fractions of a second are cut off: 79200.9 gives "79200s". The "--" keeps a title that begins
  // with a dash from being read as an option.
  if (!ProcessSpawner::Spawn(
          {"systemd-run", "--user", "--quiet", "--collect", "--unit=" + unit,
           "--on-active=" + std::to_string(static_cast<long long>(seconds)) + "s", "--timer-property=AccuracySec=1min",
           "notify-send", "--app-name=Brackenmoor", "--", title, body},
          error))
    engine::Log::Warning("Notifications: " + error);
}
