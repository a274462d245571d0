/*
 * Applies the settings file to the desktop services and registers CreatePersistent as the maker of
 * their scene objects. Start fills static settings and service slots first; the objects come
 * later, through the registered function, and find them in place.
 */
#include "services/OutsideServices.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/SceneSetup.h"
#include "foundation/SettingsFile.h"
#include "foundation/StatDevToDev.h"
#include "foundation/TimeManager.h"
#include "services/achievements/AchievementsData.h"
#include "services/achievements/HintAchievements.h"
#include "services/achievements/WindowAchievements.h"
#include "services/ads/PlinthAdManager.h"
#include "services/desktop/PngShareClient.h"
#include "services/desktop/RenderFrameCapture.h"
#include "services/desktop/SystemdTimerNotifications.h"
#include "services/desktop/XdgUrlOpener.h"
#include "services/platform/ButtonOpenUrl.h"
#include "services/platform/NotificationController.h"
#include "services/platform/PlatformServices.h"
#include "services/platform/PlatfromInitializer.h"

void OutsideServices::Start(const SettingsFile& s) {
  Bonus::TimeManager::URL_TIME = s.clockUrl;
  StatDevToDev::SetEnabled(s.analyticsEnabled);
  StatDevToDev::SetLogPath(s.analyticsLogFile);
  PlinthAdManager::SetGameId(s.ads.firstNetworkGameId, s.ads.firstNetworkTestMode);
  for (const auto& [key, id] : s.achievementIds) {
    // An unknown key costs only its own entry: it is logged and the loop goes on, so one misspelt
    // name in the file does not stop the ids after it.
    if (AchievementsGame::AchievementsData::Find(key))
      AchievementsGame::AchievementsData::SetIdAchInService(key, id);
    else
      engine::Log::Warning(std::string(SettingsFile::FILE_NAME) + ": \"gameService.achievementIds." + key +
                           "\" is no achievement of this game; it is left out");
  }
  // Notifications need both the setting and the system tools. When either is missing, the slot is
  // not touched here.
  if (s.desktopNotifications) {
    if (SystemdTimerNotifications::Available())
      PlatformServices::SetNotifications(std::make_shared<SystemdTimerNotifications>());
    else
      engine::Log::Warning(
          std::string(SettingsFile::FILE_NAME) +
          ": \"notifications.desktop\" needs systemd-run, systemctl and notify-send; no notifications");
  }
  PlatformServices::SetShare(std::make_shared<PngShareClient>(s.sharingFolder));
  PlatformServices::SetFrames(std::make_shared<RenderFrameCapture>());
  PlatformServices::SetUrls(std::make_shared<XdgUrlOpener>());
  ButtonOpenUrl::SetAddressBook(s.urls);
  // Registered last, so that no persistent object can be made by it before the clock address and
  // the services above are set.
  SetPersistentServices(&CreatePersistent);
}

void OutsideServices::CreatePersistent() {
  // The three instance checks let this function run again without adding a second object of these
  // kinds.
  if (!Bonus::TimeManager::instance()) engine::GameObject::Create("TimeManager")->AddComponent<Bonus::TimeManager>();
  if (!PlatfromInitializer::Instantiate)
    engine::GameObject::Create("PlatfromInitializer")->AddComponent<PlatfromInitializer>();
  if (!NotificationController::instance)
    engine::GameObject::Create("NotificationController")->AddComponent<NotificationController>();
  // No check is made here for the window and the hint, so keeping them single rests with their own
  // Create.
  WindowAchievements::Create();
  HintAchievements::Create();
}
