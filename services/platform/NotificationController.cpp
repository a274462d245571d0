/*
 * Keeps a come-back reminder scheduled only while the player is away. Losing focus or quitting
 * goes through Leave, which schedules it; regaining focus, or half a second after the start,
 * RemoveAll clears what was shown and what is pending. A duplicate controller is marked in Awake
 * and takes no part in any of this.
 */
#include "services/platform/NotificationController.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Storage.h"
#include "foundation/KeepFirst.h"
#include "foundation/LevelData.h"
#include "foundation/StartsData.h"
#include "services/ServiceGuard.h"
#include "services/backends/INotificationClient.h"
#include "services/platform/PlatformServices.h"
#include "text/Phrase.h"

bool NotificationController::NotificationEnabled() {
  // Enabled until switched off: a missing key reads as 1. The setting gates the scheduling only;
  // RemoveAll works regardless.
  return engine::Storage::Current().GetInt(NOTIFICATION_ENABLED, 1) == 1;
}

void NotificationController::Enable() { engine::Storage::Current().SetInt(NOTIFICATION_ENABLED, 1); }
void NotificationController::Disable() { engine::Storage::Current().SetInt(NOTIFICATION_ENABLED, 0); }

void NotificationController::Awake() {
  if (!KeepFirst(this, instance)) {
    // Start and the application events test this flag, since they may still reach the duplicate.
    duplicate_ = true;
    return;
  }
}

void NotificationController::Start() {
  if (!duplicate_) StartRoutine(ClearAfterStart());
}

engine::Routine NotificationController::ClearAfterStart() {
  co_await engine::WaitForSeconds(0.5);
  RemoveAll();
}

void NotificationController::RemoveAll() {
  INotificationClient* client = PlatformServices::Notifications();
  // A platform may have no notification client; then there is nothing to clear.
  if (!client) return;
  ServiceGuard::Run("Notifications: clear", [client] {
    client->RemoveAllDelivered();
    client->RemoveAllPending();
  });
}

void NotificationController::OnApplicationFocus(bool focused) {
  if (duplicate_) return;
  if (focused)
    RemoveAll();
  else
    Leave();
}

void NotificationController::OnApplicationQuit() {
  if (!duplicate_) Leave();
}

void NotificationController::Leave() {
  SetHpNotifination();
  SetComeToBackNotifination();
}

void NotificationController::SetComeToBackNotifination() {
  if (!NotificationEnabled()) return;
  // The campaign is won: nothing to come back for.
  if (LevelData::GetStatus(108, "Normal") == LevelData::Status::unblock &&
      Data::StartsData::GetNumStarsToLevel("Normal", 108) > 0)
    return;
  SetNotification(Phrase::GetPhrase(TITLE_PHRASE), Phrase::GetPhrase(BODY_PHRASE), COME_BACK_SECONDS);
}

void NotificationController::SetNotification(const std::string& title, const std::string& msg, double time) {
  INotificationClient* client = PlatformServices::Notifications();
  if (!client) return;
  // The id is the same whatever the title and text, and `time` is a delay in seconds from now.
  ServiceGuard::Run("Notifications: schedule", [&] { client->Add(COME_BACK_ID, title, msg, time); });
}
