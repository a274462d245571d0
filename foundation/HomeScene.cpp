#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "foundation/DifficultyController.h"
#include "foundation/GameScenes.h"
#include "foundation/GameSounds.h"
#include "foundation/MusicController.h"
#include "foundation/MusicTrackReminder.h"
#include "foundation/SceneSetup.h"
#include "foundation/StartsData.h"
#include "foundation/VersionLabel.h"
#include "services/achievements/AchievementsManager.h"
#include "services/ads/AdManager.h"

namespace {

// The home scene's start-up work of this folder, once per process; the ad networks start one
// frame after every creation.
class HomeStartup : public engine::Component {
 public:
  static inline bool GameInited = false;
  void Awake() override {
    if (GameInited) return;
    GameInited = true;
    DifficultyController::SetTimeScale();
    AchievementsGame::AchievementsManager::FixedBugsWithGetAchievementsOnStartGame();
    Data::StartsData::CalcTotalStars();
  }
  void Start() override { StartRoutine(InitAds()); }

 private:
  static engine::Routine InitAds() {
    co_await engine::EndOfFrame();
    AdManager::InitAds();
  }
};

}  // namespace

void BuildHomeScene(engine::Scene&) {
  SetUpScene();
  engine::GameObject::Create("StartScene")->AddComponent<HomeStartup>();
  // The menu playlist goes on from the track after the one last started, run after run.
  engine::GameObject* music = engine::GameObject::Create("MenuMusic");
  music->AddComponent<MusicTrackReminder>();
  auto* menu = music->AddComponent<MusicController>();
  menu->audioClips = GameSounds::MenuTracks();
  menu->loop = true;
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::RectTransform>();
  engine::Text* version = engine::ui::Label("VersionLabel", canvas, {600, 80}, {0, 0}, 16, {0.5f, 0.05f});
  version->raycastTarget = true;
  version->gameObject()->AddComponent<VersionLabel>();
}
