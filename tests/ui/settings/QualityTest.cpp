// Graphics quality as the game sets it: the first start on a computer or a phone, the stored
// switches read back, and the settings' shadow row changing the engine's quality level.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "foundation/ScenesList.h"
#include "ui/MenuSceneFixture.h"
#include "ui/settings/AntialiasingController.h"
#include "ui/settings/AppConfigurator.h"
#include "ui/settings/AutoSettingQuality.h"
#include "ui/settings/BloomController.h"
#include "ui/settings/MyAntialiasingController.h"

namespace {

// Fixture for the quality settings. The engine's quality level and the two device readings are
// static and would carry over between tests, so the level is reset before and after a test and the
// readings are cleared at its end.
class QualityTest : public MenuSceneFixture {
 protected:
  void SetUp() override {
    MenuSceneFixture::SetUp();
    engine::QualitySettings::ResetForTests();
  }
  void TearDown() override {
    // Tests put their own functions here in place of the device's readings; they must not stay
    // behind for the next test.
    AutoSettingQuality::ApiLevel = nullptr;
    AutoSettingQuality::MemoryMb = nullptr;
    engine::QualitySettings::ResetForTests();
    MenuSceneFixture::TearDown();
  }
  // A missing key reads as -1, which tells a switch that was never stored from one stored as 0.
  int Stored(const char* key) { return store().GetInt(key, -1); }
};

TEST_F(QualityTest, AFirstStartSettlesTheSwitchesByDevice) {
  // Shadow mode 0 means shadows on and 1 means off. On a phone the effects are stored as off, and
  // shadows go off for Android 23 even with 8192 MB, or for less than 3000 MB: 3000 keeps them,
  // 2999 does not. On a computer the same low readings change nothing.
  const struct {
    const char* what;
    bool mobile;
    int api, memory;  // memory below 0: reading it fails
    int shadowMode, effects, detected;
  } cases[] = {
      {"a computer keeps every effect", false, 23, 1024, 0, -1, -1},
      {"Android 23", true, 23, 8192, 1, 0, 1},
      {"Android 28 with 4096 MB", true, 28, 4096, 0, 0, 1},
      {"exactly 3000 MB", true, 28, 3000, 0, 0, 1},
      {"2999 MB", true, 28, 2999, 1, 0, 1},
      {"iOS reads only the memory", true, -1, 2048, 1, 0, 1},
      {"a failed memory read keeps shadows", true, 28, -1, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each round has to look like a first start: an empty store, the engine's level reset, no
    // configurator kept from the last round, and the start not yet marked as done.
    store().DeleteAll();
    engine::QualitySettings::ResetForTests();
    // A new process: no kept configurator yet.
    if (AppConfigurator* kept = AppConfigurator::instance()) engine::GameObject::Destroy(kept->gameObject());
    Frame();
    StartScene::GameInited = false;
    StateItemForPlatform::IsMobilePlatform = c.mobile;
    AutoSettingQuality::ApiLevel = [api = c.api] { return api; };
    // The value is copied into the function, which stays in place after the round ends. A negative
    // one throws, to play the part of a failed reading.
    AutoSettingQuality::MemoryMb = [memory = c.memory]() -> int {
      if (memory < 0) throw std::runtime_error("no meminfo");
      return memory;
    };
    Load(ScenesList::MAIN_SCENE);
    EXPECT_EQ(Stored(AntialiasingController::KEY), c.effects);
    EXPECT_EQ(Stored(BloomController::KEY), c.effects);
    EXPECT_EQ(Stored(AutoSettingQuality::AUTO_DETECTED), c.detected);
    // The effect switches are stored by the time the scene is loaded; the shadow mode and the
    // engine's level are checked a moment later.
    Run(0.3);
    EXPECT_EQ(Stored(AppConfigurator::SHADOW_MODE), c.shadowMode);
    EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), c.shadowMode);
  }
}

TEST_F(QualityTest, StoredValuesThatAreNoSettingReadSoundly) {
  // For the effects 5 counts as off, since it is not 1. A shadow mode of 7 reads as 2, not chosen,
  // and still counts as shadows on.
  store().SetInt(AntialiasingController::KEY, 5);
  store().SetInt(BloomController::KEY, 1);
  store().SetInt(AppConfigurator::SHADOW_MODE, 7);
  EXPECT_FALSE(AntialiasingController::ENABLED());
  EXPECT_TRUE(BloomController::ENABLED());
  EXPECT_EQ(AppConfigurator::GetQualityMode(), 2) << "not chosen yet: the first start stores shadows on";
  EXPECT_TRUE(AppConfigurator::shadowEnabled());
}

TEST_F(QualityTest, TheSettingsRowsSwitchShadowsAndTheCamerasEffectsAtOnce) {
  Load(ScenesList::MAIN_SCENE);
  Run(0.3);
  // Listening starts before the press, so that the one change message is counted.
  Listen(AppConfigurator::CHANGE_QUALITY);
  ASSERT_TRUE(Press("Settings"));
  // The row shows a button for the present state: pressing ShadowOn turns shadows off and puts
  // ShadowOff in its place, and pressing that turns them on again.
  ASSERT_TRUE(Press("ShadowOn"));
  EXPECT_EQ(Stored(AppConfigurator::SHADOW_MODE), 1);
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 1);
  EXPECT_EQ(Dispatched(AppConfigurator::CHANGE_QUALITY), 1);
  EXPECT_FALSE(Shown("ShadowOn"));
  ASSERT_TRUE(Shown("ShadowOff"));
  EXPECT_TRUE(engine::UIProbe::Find("ShadowOff")->GetComponent<ItemGUI>()->selected()) << "the keys stay on the row";
  ASSERT_TRUE(Press("ShadowOff"));
  EXPECT_EQ(engine::QualitySettings::GetQualityLevel(), 0);

  MyAntialiasingController* camera = MyAntialiasingController::instance();
  ASSERT_NE(camera, nullptr);
  ASSERT_TRUE(Press("AntiAliasingOn"));
  ASSERT_TRUE(Press("BloomOn"));
  EXPECT_EQ(Stored(AntialiasingController::KEY), 0);
  // The camera's own components are checked next to the stored values, because the switch has to
  // reach the running scene without a new load.
  EXPECT_FALSE(camera->antialiasing->enabled());
  EXPECT_FALSE(camera->bloomOptimized->enabled());
  ASSERT_TRUE(Press("BloomOff"));
  EXPECT_TRUE(camera->bloomOptimized->enabled());
}

TEST_F(QualityTest, ACameraLeftWithoutAnEffectKeepsItOffWhateverItsSwitch) {
  Load(ScenesList::MAIN_SCENE);
  Run(0.3);
  // A camera that carries a glow of its own, as a scene may build it.
  engine::GameObject* cam = engine::GameObject::Create("PlainCamera");
  engine::Bloom* own = cam->AddComponent<engine::Bloom>();
  // The two flags are set before the component is attached, since their effect is checked right
  // after. The object then owns the component, and plain is just a pointer for comparing.
  auto* plain = new MyAntialiasingController();
  plain->smoothing = plain->glow = false;
  cam->AddComponent(std::unique_ptr<engine::Component>(plain));
  // The controller added last has taken the place of the scene's own, so the switches pressed
  // below act on this camera.
  ASSERT_EQ(MyAntialiasingController::instance(), plain);
  EXPECT_EQ(cam->GetComponent<engine::AntiAliasing>(), nullptr);
  EXPECT_FALSE(own->enabled());
  ASSERT_TRUE(Press("Settings"));
  // Each switch goes off and on again and ends at 1. That would turn the glow back on if the
  // camera's own flag did not come first.
  for (const char* row : {"AntiAliasingOn", "AntiAliasingOff", "BloomOn", "BloomOff"}) ASSERT_TRUE(Press(row)) << row;
  EXPECT_EQ(Stored(AntialiasingController::KEY), 1) << "the switches are still stored for the cameras that have them";
  EXPECT_EQ(Stored(BloomController::KEY), 1);
  EXPECT_EQ(cam->GetComponent<engine::AntiAliasing>(), nullptr);
  EXPECT_FALSE(own->enabled());
}

}  // namespace
