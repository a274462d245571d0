// The continue after running dry: its share by level, a continue while driving (paused until
// the player resumes) and while held (revived in place), and the second time dry. The continue
// is the out-of-fuel screen's, paid by a video: a ready fake network stands in for the phones'.
#include <memory>

#include "engine/widgets/Text.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/GameEvents.h"
#include "level/flow/ContinuousGameController.h"
#include "level/flow/CounterToGamePlay.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/PauseGame.h"
#include "level/mower/MoveController.h"
#include "services/achievements/AchievementsData.h"
#include "services/ads/AdManager.h"
#include "services/fakes/FakeFirstVideoNetwork.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

using V = std::vector<std::string>;
using Turfers::Controllers::MoveControllerTurf;

// The mower drives into a tree at once and stands there: the lawn is never cleared.
const std::string kStuck = Lawn({"__....", "......"}, {".T....", "......"}, 0, 0);

class Continue : public LevelPlayFixture {
 protected:
  void SetUp() override {
    LevelPlayFixture::SetUp();
    AdManager::ResetForTests();
    AdManager::SetNetworks(std::make_shared<FakeFirstVideoNetwork>(), nullptr);
  }
  void TearDown() override {
    AdManager::ResetForTests();
    LevelPlayFixture::TearDown();
  }
  static constexpr const char* kOffer = "OutOfEnergyGUI/Panel/ContinueOffer/Continue";
  // Drives off and runs the tank dry at the next tick (a rest above 0 keeps it going a tick).
  void RunDry() {
    Command(Cmd::right);
    Fuel().setNumFuel(0.003f);
    ASSERT_TRUE(RunUntil([this] { return Count("outOfFuel") > 0; }, 2));
  }
  // The screen's offer shows 0.25 s after its caption; the video is watched at once.
  void TakeContinue() {
    Run(1.1);
    ASSERT_TRUE(engine::UIProbe::Click(kOffer));
  }
};

TEST_F(Continue, TheShareGrowsWithTheLevel) {
  const std::pair<int, float> cases[] = {{0, 0.15f}, {1, 0.15f},  {14, 0.15f}, {15, 0.2f},
                                         {20, 0.2f}, {21, 0.25f}, {108, 0.25f}};
  for (const auto& [level, share] : cases) EXPECT_FLOAT_EQ(ContinuousGameController::PercentFor(level), share) << level;
  // Taken for real on the levels where it changes, and on the endless lawn.
  const std::tuple<int, const char*, float> played[] = {
      {14, "Normal", 0.15f}, {15, "Normal", 0.2f}, {21, "Normal", 0.25f}, {0, "Dynamical", 0.15f}};
  for (const auto& [level, type, share] : played) {
    SCOPED_TRACE(std::string(type) + " " + std::to_string(level));
    Open(kStuck, level, type);
    RunDry();
    EventManager::DispatchEvent(GameEvents::CONTINIOUS_GAME);
    EXPECT_FLOAT_EQ(Fuel().numFuel(), share);
    EXPECT_TRUE(Game::PlayState());
    PauseGame::Play();  // the continue paused: the pause screen would restore the time to go
  }
}

TEST_F(Continue, WhileDrivingItPausesWithTheShareUntilThePlayerResumes) {
  Open(kStuck, 15);
  RunDry();
  EXPECT_TRUE(NeighbourState::OutOfEnergyGUIIsEnabled());
  EXPECT_FALSE(NeighbourState::ContiniousUsed());
  TakeContinue();
  EXPECT_EQ(Only({"outOfFuel", "gameOver", "continiosGame", "startGame", "PAUSE_DISPATCH"}),
            (V{"startGame", "outOfFuel", "gameOver", "continiosGame", "startGame", "PAUSE_DISPATCH"}));
  EXPECT_EQ(AchievementsGame::AchievementsData::GetCurrentNumAction("VOLATILE"), 1);
  EXPECT_TRUE(NeighbourState::ContiniousUsed());
  EXPECT_FALSE(NeighbourState::OutOfEnergyGUIIsEnabled());
  EXPECT_TRUE(PauseGame::Paused());
  EXPECT_TRUE(NeighbourState::PauseScreenOpenState());
  EXPECT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(MoveController::Block);
  // The dry tank went below 0; the share is counted from 0.
  EXPECT_FLOAT_EQ(Fuel().numFuel(), 0.2f);
  Run(10);
  EXPECT_FLOAT_EQ(Fuel().numFuel(), 0.2f);

  Command(Cmd::close);  // the pause screen: the countdown, then on
  ASSERT_TRUE(RunUntil([] { return !PauseGame::Paused(); }, 4));
  EXPECT_TRUE(Game::PlayState());
  Command(Cmd::up);
  const glm::vec3 at = Position();
  Steps(10);
  EXPECT_GT(Position().z, at.z + 0.3f);
  Run(1);
  EXPECT_LT(Fuel().numFuel(), 0.2f);
}

TEST_F(Continue, ASecondRunDryEndsTheRunAndOffersOnlyTryingAgain) {
  Open(kStuck);
  RunDry();
  TakeContinue();
  PauseGame::Play();
  events_.clear();
  Fuel().setNumFuel(0.003f);
  ASSERT_TRUE(RunUntil([this] { return Count("gameOver") > 0; }, 2));
  EXPECT_EQ(Only({"outOfFuel", "clear_dynamic_level_progress", "gameOver"}),
            (V{"outOfFuel", "clear_dynamic_level_progress", "gameOver"}));
  Run(1.1);
  EXPECT_EQ(engine::UIProbe::Find(kOffer), nullptr) << "one continue a level";
  const engine::Weak<Game> lost = Game::Instance();
  ASSERT_TRUE(engine::UIProbe::Click("OutOfEnergyGUI/Panel/Buttons/Replay"));
  EXPECT_EQ(Count("continiosGame"), 0);
  EXPECT_TRUE(RunUntilReplaced(lost));
}

TEST_F(Continue, WithoutAReadyVideoThereIsNoOffer) {
  AdManager::ResetForTests();  // the desktop: no video network
  Open(kStuck, 21);
  RunDry();
  Run(1.1);
  EXPECT_EQ(engine::UIProbe::Find(kOffer), nullptr);
  EXPECT_NE(engine::UIProbe::Find("OutOfEnergyGUI/Panel/Buttons/Replay"), nullptr);
}

TEST_F(Continue, AHeldMowerIsRevivedWhereItStandsWithoutThePauseScreen) {
  Open(kStuck, 14);
  RunDry();
  // Held as mud holds it: both locks set, the collider a trigger.
  MoveControllerTurf::Block = true;
  MoveController::Block = true;
  const glm::vec3 at = Position();
  EventManager::DispatchEvent(GameEvents::CONTINIOUS_GAME);
  EXPECT_FALSE(PauseGame::Paused());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(MoveControllerTurf::Block);
  EXPECT_FALSE(MoveController::Block);
  EXPECT_TRUE(Game::PlayState());
  EXPECT_FLOAT_EQ(Fuel().numFuel(), 0.15f);
  EXPECT_EQ(Position(), at);
  EXPECT_TRUE(Mower().invulnerability);
  // It stands until the player turns it.
  Steps(10);
  EXPECT_EQ(Position(), at);
  Command(Cmd::up);
  Steps(10);
  EXPECT_GT(Position().z, at.z + 0.3f);
}

}  // namespace
