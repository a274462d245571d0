// The effects a level draws: shadows follow the player's shadow switch; edge smoothing and glow
// stay off in levels whatever their switches say.
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/QualitySettings.h"
#include "tests/level/LevelPlayFixture.h"
#include "ui/settings/AntialiasingController.h"
#include "ui/settings/AppConfigurator.h"
#include "ui/settings/BloomController.h"

namespace {

// Switches smoothing and glow on before opening a one-row lawn, then checks the built scene's own
// objects instead of the switches. The quality settings are global, so the teardown resets them
// before the level fixture's own teardown.
class LevelEffects : public LevelPlayFixture {
 protected:
  void TearDown() override {
    engine::QualitySettings::ResetForTests();
    LevelPlayFixture::TearDown();
  }
};

TEST_F(LevelEffects, ShadowsFollowTheSwitchAndTheCostlyEffectsStayOff) {
  AntialiasingController::SetENABLED(true);
  BloomController::SetENABLED(true);
  Open(Lawn({"_..."}, {"...."}, 0, 0));
  engine::GameObject* sun = engine::GameObject::Find("Sun");
  engine::GameObject* cam = engine::GameObject::FindWithTag("MainCamera");
  ASSERT_NE(sun, nullptr);
  ASSERT_NE(cam, nullptr);
  // Shadows count as drawn only when the global setting and the sun's own light both allow them;
  // either one being off is enough for the second check.
  auto drawsShadows = [&] { return engine::QualitySettings::shadows() && sun->GetComponent<engine::Light>()->shadows; };
  AppConfigurator::SetQualityMode(static_cast<int>(AppConfigurator::ShadowMode::enable));
  EXPECT_TRUE(drawsShadows());
  AppConfigurator::SetQualityMode(static_cast<int>(AppConfigurator::ShadowMode::disable));
  EXPECT_FALSE(drawsShadows());
  const auto* aa = cam->GetComponent<engine::AntiAliasing>();
  const auto* bloom = cam->GetComponent<engine::Bloom>();
  // A camera without the component passes just like one whose component is disabled.
  EXPECT_FALSE(aa && aa->enabled());
  EXPECT_FALSE(bloom && bloom->enabled());
}

}  // namespace
