#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

// The come-back notification: while the game has focus nothing is pending; leaving it (focus
// lost, quit) schedules one notification 22 hours later, unless switched off or the campaign's
// last level is won. One instance per run (a later copy destroys itself).
class NotificationController : public engine::Component {
 public:
  static constexpr const char* NOTIFICATION_ENABLED = "NotificationEnabled";
  static constexpr int COME_BACK_ID = 1;
  static constexpr int TITLE_PHRASE = 231;
  static constexpr int BODY_PHRASE = 232;
  static constexpr double COME_BACK_SECONDS = 79200;

  static inline engine::Weak<NotificationController> instance;

  // Stored "NotificationEnabled" is exactly 1 (default 1).
  static bool NotificationEnabled();
  static bool IsEnabled() { return NotificationEnabled(); }
  static void Enable();
  static void Disable();

  void SetNotification(const std::string& title, const std::string& msg, double time);
  void SetComeToBackNotifination();
  void SetHpNotifination() {}

  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  engine::Routine ClearAfterStart();
  void RemoveAll();
  void Leave();
  bool duplicate_ = false;
};
