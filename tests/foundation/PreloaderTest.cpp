/*
 * Runs the loading screen from request to target scene, frame by frame, and watches the label, the
 * async load and the flags on the way. A request shows the preloader scene, which loads the target
 * behind it, holds it ready and then lets it become active. NumScene names the target, and
 * LoadComplete is false while a load is under way; requests made in that time are dropped. Scene
 * table, loader instance and flags are static, so a scene has to be registered before it is
 * loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Text.h"
#include "foundation/CanvasForever.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/GameScenes.h"
#include "foundation/GameSounds.h"
#include "foundation/GuiAudio.h"
#include "foundation/GuiCamera.h"
#include "foundation/MusicPlayer.h"
#include "foundation/MusicSelectorInGameScene.h"
#include "foundation/PreloaderGUI.h"
#include "foundation/PreloaderGame.h"
#include "foundation/SceneSetup.h"
#include "foundation/ScenesList.h"
#include "foundation/StartsData.h"
#include "foundation/VersionLabel.h"

using engine::GameObject;
using engine::SceneManager;

namespace {

constexpr double kFrame = 1.0 / 60.0;

// Empty when there is no preloader scene or its label is not set, which lets callers skip those
// frames.
std::string ProgressText() {
  PreloaderGUI* gui = PreloaderGUI::Instance.get();
  return gui && gui->labelProgress ? gui->labelProgress->text() : "";
}

// Starts each test in the main scene with all game scenes registered. The extra frame lets the
// components of that scene start before a test asks for a load.
class PreloaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameScenes();
    world.LoadSceneNow(ScenesList::MAIN_SCENE);
    world.Frame(kFrame);
  }
  // Frames until the scene is active; the real time it took.
  double RunUntilScene(int scene, double limit = 10) {
    // Measured in real time, since game time stands still at time scale 0. Reaching the limit
    // raises no failure: the result is then about the limit, so a caller that expects less than 5
    // s also proves that the scene was reached.
    const double start = engine::Time::realtimeSinceStartup();
    while (SceneManager::ActiveSceneIndex() != scene && engine::Time::realtimeSinceStartup() - start < limit)
      world.Frame(kFrame);
    return engine::Time::realtimeSinceStartup() - start;
  }
  engine::World world;
};

}  // namespace

TEST_F(PreloaderTest, TheLoadSequenceShowsProgressHoldsTheTargetAndTakesAtLeastTwoSeconds) {
  engine::Time::setTimeScale(0);  // left over from a paused level: the loader waits in real time
  PreloaderGame::ShowAndLoadScene(ScenesList::GAME_SCENE);
  PreloaderGame::ShowAndLoadScene(ScenesList::SCENE_GAME_OVER);  // same frame: ignored
  EXPECT_FALSE(PreloaderGame::LoadComplete);
  RunUntilScene(ScenesList::PRELOADER);
  const double shown = engine::Time::realtimeSinceStartup();

  std::vector<std::string> texts;
  bool heldAtNinety = false;
  // The 10 s limit ends the loop if the target never becomes active, so the checks below fail
  // instead of the test hanging.
  while (SceneManager::ActiveSceneIndex() == ScenesList::PRELOADER &&
         engine::Time::realtimeSinceStartup() - shown < 10) {
    world.Frame(kFrame);
    if (PreloaderGame* loader = PreloaderGame::Instance.get(); loader && loader->async && !loader->async->isDone) {
      EXPECT_LE(loader->async->progress, 0.9f);
      // Exact equality is meant: while activation is not allowed, the load stops at 0.9 and waits
      // there.
      if (loader->async->progress == 0.9f && !loader->async->allowSceneActivation) heldAtNinety = true;
    }
    const std::string t = ProgressText();
    // Only changes are kept, so a text that stays for many frames counts once and the list can be
    // tested for strict growth.
    if (!t.empty() && (texts.empty() || texts.back() != t)) texts.push_back(t);
  }
  const double stay = engine::Time::realtimeSinceStartup() - shown;

  EXPECT_EQ(SceneManager::ActiveSceneIndex(), ScenesList::GAME_SCENE);
  // Still the first target, so the second request of that frame has not overwritten it.
  EXPECT_EQ(PreloaderGame::NumScene, ScenesList::GAME_SCENE);
  EXPECT_TRUE(PreloaderGame::LoadComplete);
  EXPECT_TRUE(heldAtNinety);
  EXPECT_GE(stay, 2.0);
  EXPECT_LT(stay, 2.6);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.back(), "100%");
  for (size_t i = 1; i < texts.size(); ++i) EXPECT_LT(std::stoi(texts[i - 1]), std::stoi(texts[i]));
}

TEST_F(PreloaderTest, ARequestDuringALoadIsIgnoredAndTheNextOneAfterItWorks) {
  PreloaderGame::ShowAndLoadScene(ScenesList::SELECTED_LEVEL);
  RunUntilScene(ScenesList::PRELOADER);
  // Half of the minimum stay of two seconds, so the load is surely still running when the next
  // request comes.
  world.RunFor(1.0, kFrame);
  PreloaderGame::ShowAndLoadScene(ScenesList::SCENE_GAME_OVER);  // mid-load
  RunUntilScene(ScenesList::SELECTED_LEVEL);
  // A request that was queued rather than dropped would leave this scene during the extra time.
  world.RunFor(0.5, kFrame);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), ScenesList::SELECTED_LEVEL);

  PreloaderGame::ShowAndLoadScene(ScenesList::SCENE_GAME_OVER);
  EXPECT_LT(RunUntilScene(ScenesList::SCENE_GAME_OVER), 5.0);
}

TEST_F(PreloaderTest, ABadSceneNumberIsRefusedWithALogLine) {
  // A number past the table, a negative one, and the loading scene itself, which exists but cannot
  // be a target.
  for (int bad : {99, -1, ScenesList::PRELOADER}) {
    SCOPED_TRACE(bad);
    engine::LogCapture log;
    PreloaderGame::ShowAndLoadScene(bad);
    EXPECT_EQ(log.Count("is not in the scene table"), 1);
    // The refusal comes before any state changes. If the flag stayed false, later requests would
    // be dropped as if a load were running.
    EXPECT_TRUE(PreloaderGame::LoadComplete);
    world.RunFor(0.2, kFrame);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), ScenesList::MAIN_SCENE);
  }
  // After three refusals a valid request must still go through.
  PreloaderGame::ShowAndLoadScene(ScenesList::SELECTED_LEVEL);
  EXPECT_LT(RunUntilScene(ScenesList::SELECTED_LEVEL), 5.0);
}

TEST_F(PreloaderTest, ALoadThatCannotStartLogsAndLeavesTheLoaderUsable) {
  // Something else holds the scene loader when the preloader starts its load.
  SceneManager::RegisterScene(ScenesList::PRELOADER, "Preloader", [](engine::Scene&) {
    SetUpScene();
    GameObject::Create("gui")->AddComponent<PreloaderGUI>();
    auto blocker = SceneManager::LoadSceneAsync(ScenesList::SCENE_GAME_OVER);
    // Without permission to activate, this load stays pending and keeps the scene loader occupied
    // for the rest of the test.
    blocker->allowSceneActivation = false;
  });
  engine::LogCapture log;
  PreloaderGame::ShowAndLoadScene(ScenesList::GAME_SCENE);
  world.RunFor(0.5, kFrame);
  // Two different scenes are reported, so after the first failure the loader tries another scene,
  // and the blocker stops that one too.
  EXPECT_TRUE(log.Contains("PreloaderGame: scene 3 failed to load"));
  EXPECT_TRUE(log.Contains("PreloaderGame: scene 1 failed to load"));
  // The flag is back at true although nothing was loaded; otherwise the loader would ignore each
  // later request.
  EXPECT_TRUE(PreloaderGame::LoadComplete);
}

TEST(PreloaderWithoutLoader, TheLabelLogsAndLoadsTheTargetDirectly) {
  engine::World world;
  world.RegisterScene(ScenesList::PRELOADER, "Preloader", [](engine::Scene&) {
    CreateSceneEventManager();
    GameObject::Create("gui")->AddComponent<PreloaderGUI>();
  });
  world.RegisterScene(ScenesList::GAME_SCENE, "GameScene", [](engine::Scene&) {});
  // Set by hand because no request is made here; the label reads its target from this value.
  PreloaderGame::NumScene = ScenesList::GAME_SCENE;
  engine::LogCapture log;
  world.LoadSceneNow(ScenesList::PRELOADER);
  // Two frames give the label time to start and the scene it asks for time to become active.
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Add PreloaderGame on scene"));
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), ScenesList::GAME_SCENE);
  EXPECT_TRUE(PreloaderGame::LoadComplete);
}

TEST(PreloaderGUI, ProgressShowsAsARoundedPercentage) {
  engine::World world;
  auto* canvas = GameObject::Create("canvas");
  auto* label = GameObject::Create("label", &canvas->transform())->AddComponent<engine::Text>();
  auto* gui = canvas->AddComponent<PreloaderGUI>();
  PreloaderGUI::SetProgress(0.3f);  // no label yet: nothing happens
  gui->labelProgress = label;
  struct Case {
    float progress;
    const char* text;
  };
  // The second case is a load at 0.45 scaled by the 0.9 at which loads are held, which is half
  // way. 0.125 makes exactly 12.5 percent and shows as 12, not 13.
  const Case cases[] = {{0.5f, "50%"},  {0.45f / 0.9f, "50%"}, {0.98f, "98%"}, {0.99f, "99%"},
                        {1.0f, "100%"}, {0.125f, "12%"},       {0.0f, "0%"}};
  for (const Case& c : cases) {
    PreloaderGUI::SetProgress(c.progress);
    EXPECT_EQ(label->text(), c.text) << c.progress;
  }
}

TEST_F(PreloaderTest, SecondPersistentObjectsDestroyThemselves) {
  // These three came with the main scene that SetUp loaded.
  PreloaderGame* loader = PreloaderGame::Instance.get();
  CanvasForever* canvas = CanvasForever::instance.get();
  engine::Camera* camera = GuiCamera::instance();
  ASSERT_TRUE(loader && canvas && camera);

  GameObject* l2 = GameObject::Create("PreloaderGame");
  l2->AddComponent<PreloaderGame>();
  GameObject* c2 = GameObject::Create("CanvasForever");
  c2->AddComponent<CanvasForever>();
  GameObject* g2 = GameObject::Create("GuiCamera");
  g2->AddComponent<engine::Camera>();
  g2->AddComponent<GuiCamera>();
  // The duplicates are gone right after their component is added, with no frame in between, so two
  // of a kind do not run side by side.
  EXPECT_FALSE(l2->alive());
  EXPECT_FALSE(c2->alive());
  EXPECT_FALSE(g2->alive());
  EXPECT_EQ(PreloaderGame::Instance.get(), loader);
  EXPECT_EQ(CanvasForever::instance.get(), canvas);
  EXPECT_EQ(GuiCamera::instance(), camera);

  // The first ones outlive scene changes and keep working.
  PreloaderGame::ShowAndLoadScene(ScenesList::SELECTED_LEVEL);
  RunUntilScene(ScenesList::SELECTED_LEVEL);
  EXPECT_EQ(PreloaderGame::Instance.get(), loader);
  EXPECT_EQ(CanvasForever::instance.get(), canvas);
  EXPECT_EQ(GuiCamera::instance(), camera);
}

TEST_F(PreloaderTest, TheResetSceneDeletesEveryStoredValueRecomputesTheStarsAndGoesHome) {
  engine::Storage& store = engine::Storage::Current();
  store.SetInt(Data::StartsData::Key("Normal", 1), 3);
  store.SetInt(Data::StartsData::Key("Normal", 2), 2);
  store.SetString("language", "Deutsch");
  // The total is a kept sum, not read from the store at each call, so it has to be computed after
  // the values are written: 3 + 2 = 5.
  Data::StartsData::CalcTotalStars();
  ASSERT_EQ(Data::StartsData::TotalStars(), 5);

  PreloaderGame::ShowAndLoadScene(ScenesList::RESET_GAME);
  RunUntilScene(ScenesList::RESET_GAME);
  // RunUntilScene returns as soon as the scene is active; this frame lets its components do the
  // reset.
  world.Frame(kFrame);
  EXPECT_FALSE(store.HasKey("language"));
  EXPECT_FALSE(store.HasKey(Data::StartsData::Key("Normal", 1)));
  // The test does not recompute the sum itself, so the 0 shows that the reset scene did.
  EXPECT_EQ(Data::StartsData::TotalStars(), 0);
  // No request is made here: the reset scene asks for the main scene on its own.
  EXPECT_LT(RunUntilScene(ScenesList::MAIN_SCENE), 5.0);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), ScenesList::MAIN_SCENE);
}

TEST_F(PreloaderTest, TheQuitSceneQuits) {
  PreloaderGame::ShowAndLoadScene(ScenesList::QUIT_SCENE);
  RunUntilScene(ScenesList::QUIT_SCENE);
  world.Frame(kFrame);
  // Quitting shows as a request kept by the world, so the test process goes on and can read it.
  EXPECT_TRUE(world.QuitRequested());
}
