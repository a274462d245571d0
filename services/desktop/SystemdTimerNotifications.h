#pragma once
#include "services/backends/INotificationClient.h"

// Local notifications through the user's systemd: each request is a transient timer that runs
// notify-send once its interval has passed, whether or not the game still runs. Removing the
// pending ones stops the game's timers; a notification already shown stays on the desktop.
class SystemdTimerNotifications : public INotificationClient {
 public:
  static constexpr const char* UNIT_PREFIX = "brackenmoor-notification-";

  // systemd-run and notify-send are both there.
  static bool Available();

  void RemoveAllDelivered() override {}
  void RemoveAllPending() override;
  void Add(int id, const std::string& title, const std::string& body, double seconds) override;
};
