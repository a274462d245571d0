/*
 * Brings up the outside services in a fixed order: Awake claims the single instance, then Start
 * runs analytics, ads and the social network, and last the delayed sign-in. The outside calls go
 * through ServiceGuard under a name of their own. A successful sign-in sets Connected for this run
 * and the stored flag for later ones, and that flag is what Start reads to decide on the automatic
 * sign-in.
 */
#include "services/platform/PlatfromInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/storage/Storage.h"
#include "foundation/KeepFirst.h"
#include "foundation/StatDevToDev.h"
#include "services/ServiceGuard.h"
#include "services/achievements/AchievementsManager.h"
#include "services/achievements/GameService.h"
#include "services/ads/AdManager.h"
#include "services/backends/ISocialSdk.h"
#include "services/platform/PlatformServices.h"

bool PlatfromInitializer::userAuthInGameCenter() {
  return engine::Storage::Current().GetInt(USER_AUTH_IN_GAME_CENTER) > 0;
}

void PlatfromInitializer::Awake() {
  if (!KeepFirst(this, Instantiate)) {
    // Keeps a refused copy's Start from bringing the services up a second time.
    duplicate_ = true;
    return;
  }
}

void PlatfromInitializer::Start() {
  if (duplicate_) return;
  // The analytics id is the stored random install id, never the device's own.
  if (StatDevToDev::Enabled()) ServiceGuard::Run("Analytics: user id", [] { StatDevToDev::InstallId(); });
  ServiceGuard::Run("Ads: start", &AdManager::InitAds);
  ActivateSocial();
  if (userAuthInGameCenter()) StartRoutine(ConnectLater());
}

void PlatfromInitializer::OnApplicationPause(bool paused) {
  if (!paused) ActivateSocial();
}

void PlatfromInitializer::ActivateSocial() {
  ServiceGuard::Run("Social network: app start", [] {
    ISocialSdk& sdk = PlatformServices::Social();
    // Activation needs an initialised SDK, so on the first pass it waits for the callback. That
    // may run after the outer guard has ended, hence its own guard and a fresh look-up of the
    // service.
    if (sdk.IsInitialized())
      sdk.ActivateApp();
    else
      sdk.Initialize(
          [] { ServiceGuard::Run("Social network: app start", [] { PlatformServices::Social().ActivateApp(); }); });
  });
}

engine::Routine PlatfromInitializer::ConnectLater() {
  co_await engine::WaitForSeconds(AUTO_CONNECT_DELAY);
  connect();
}

void PlatfromInitializer::connect() {
  ServiceGuard::Run("Game service: sign-in", [this] {
    // The answer may come after this component is gone; the static Connected is then set directly,
    // so the sign-in still counts.
    engine::Weak<PlatfromInitializer> self(this);
    AchievementsGame::GameService::Current().SignIn([self](bool success) {
      if (!success) return;
      if (PlatfromInitializer* p = self.get())
        p->OnPlayerConnected();
      else
        Connected = true;
      // The first success of this installation: the service learns what was done before.
      if (!userAuthInGameCenter()) {
        AchievementsGame::AchievementsManager::UpdateAchievementsAfterConnect();
        // Written after the update, so an update that throws leaves the flag unset and the next
        // successful sign-in tries again.
        engine::Storage::Current().SetInt(USER_AUTH_IN_GAME_CENTER, 1);
      }
    });
  });
}

void PlatfromInitializer::Connect() {
  if (PlatfromInitializer* p = Instantiate.get()) p->connect();
}

void PlatfromInitializer::showAchievements() {
  ServiceGuard::Run("Game service: achievements screen",
                    [] { AchievementsGame::GameService::Current().ShowAchievements(); });
}

void PlatfromInitializer::ShowAchievementsUI() {
  if (!Connected) {
    Connect();
    return;
  }
  if (PlatfromInitializer* p = Instantiate.get()) p->showAchievements();
}

void PlatfromInitializer::ShowLeaderBoardUI(const std::string& id) {
  LeaderBoardUI = id;
  if (!Connected) Connect();
}

void PlatfromInitializer::ShowLeaderBoardsUI() {
  if (!Connected) Connect();
}

void PlatfromInitializer::ResetForTests() {
  Connected = false;
  LeaderBoardUI.clear();
}
