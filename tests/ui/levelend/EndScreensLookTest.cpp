// The level's end screens as a player sees them: the out-of-fuel screen with its continue offer
// (a video ready), the lost level, and the endless run's score window.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelManager.h"
#include "services/ads/AdManager.h"
#include "services/fakes/FakeFirstVideoNetwork.h"
#include "ui/LookFixture.h"
#include "ui/levelend/GameOverGUI.h"
#include "ui/levelend/LevelEndScreens.h"
#include "ui/levelend/WindowGreatScore.h"

namespace {

// The screens are built in code, brought up by the same events the game dispatches, and then
// judged by single pixels of the rendered shot.
class EndScreensLookTest : public LookFixture {
 protected:
  void SetUp() override {
    LookFixture::SetUp();
    // The ad manager and the level state are static and outlive a test, so a network or level left
    // from an earlier test would change which screen parts show.
    AdManager::ResetForTests();
    LevelManager::ResetState();
  }
  void TearDown() override {
    AdManager::ResetForTests();
    LookFixture::TearDown();
  }
};

// A round button's base, below the icon at its middle.
glm::u8vec4 Base(const engine::Image& img, const char* button) {
  engine::GameObject* g = engine::UIProbe::Find(button);
  EXPECT_NE(g, nullptr) << button;
  // A missing button gives a zero pixel, which fails both colour checks below instead of crashing
  // the test.
  if (!g) return {};
  const glm::vec2 c = engine::UIProbe::Center(g);
  return img.At(static_cast<int>(c.x), static_cast<int>(c.y) + 42);
}

// The sums are done in int, so adding 40 to a byte can't wrap. A pixel of (90, 200, 80) passes:
// 200 is above 130 and 120.
bool Greenish(glm::u8vec4 p) { return p.g > p.r + 40 && p.g > p.b + 40; }
// Green must also stand clear of blue, so a pure red of (200, 0, 0) fails on 0 > 40.
bool Orangeish(glm::u8vec4 p) { return p.r > p.g + 40 && p.g > p.b + 40; }

}  // namespace

TEST_F(EndScreensLookTest, TheOutOfFuelOfferTheLostLevelAndTheScoreWindow) {
  // The network goes in before the event, so the screen finds a video ready when it opens.
  AdManager::SetNetworks(std::make_shared<FakeFirstVideoNetwork>(), nullptr);
  GameOverGUI* gui = LevelEndScreens::Build({});
  EventManager::DispatchEvent(GameEvents::OUT_OF_FUEL);
  const engine::Image fuel = Shot("out_of_fuel_offer.png", 1.0);
  EXPECT_TRUE(Greenish(Base(fuel, "OutOfEnergyGUI/Panel/ContinueOffer/Continue"))) << "the continue is offered";
  EXPECT_TRUE(Orangeish(Base(fuel, "OutOfEnergyGUI/Panel/Buttons/Replay")));
  // The old screens go before the next are built, so the next event and the node lookups meet one
  // set.
  engine::GameObject::Destroy(gui->gameObject());

  gui = LevelEndScreens::Build({});
  EventManager::DispatchEvent(GameEvents::LEVEL_FAILED);
  const engine::Image lost = Shot("level_failed.png", 1.0);
  EXPECT_TRUE(Orangeish(Base(lost, "LevelFiledGUI/Panel/Buttons/Replay")));
  engine::GameObject::Destroy(gui->gameObject());

  gui = LevelEndScreens::Build({});
  gui->windowGreatScore->Show(1200, {});
  const engine::Image score = Shot("great_score.png", 0.6);
  EXPECT_TRUE(Greenish(Base(score, "WindowGreatScore/Panel/Ok")));
}
