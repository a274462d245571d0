// The mower's tank: real-time draining by level, pauses and slow motion, costs and the reserve,
// the colour events, stars, and a stop and start that must not drain twice.
#include <cmath>

#include "foundation/LevelManager.h"
#include "level/flow/PauseGame.h"
#include "level/hud/FuelGUI.h"
#include "level/mower/MinusEnergyEffect.h"
#include "level/mower/MinusEnergyEffectController.h"
#include "engine/widgets/TextMesh.h"
#include "level/mower/MoveControllerEvents.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

using Turfers::Controllers::FuelController;
using V = std::vector<std::string>;

// The mower drives right into a tree at once and stands there: the tank runs dry.
const std::string kStuck = Lawn({"__....", "......"}, {".T....", "......"}, 0, 0);

class Tank : public LevelPlayFixture {};

TEST_F(Tank, AFullTankLastsItsLevelsTimeInRealSeconds) {
  struct Case {
    int level;
    const char* type;
    bool unlocked;
    double seconds;
  };
  const Case cases[] = {
      {1, "Normal", false, 30}, {2, "Normal", false, 30},    {3, "Normal", false, 45}, {8, "Normal", false, 45},
      {9, "Normal", false, 75}, {1, "Christmas", false, 75}, {1, "Normal", true, 75},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.level) + (c.unlocked ? " unlocked" : ""));
    store_.DeleteAll();
    if (c.unlocked) FuelController::UnlockNormalBattery();
    Open(kStuck, c.level, c.type);
    ASSERT_FLOAT_EQ(Fuel().numSeconds(), static_cast<float>(c.seconds));
    Command(Cmd::right);
    const double start = engine::Time::realtimeSinceStartup();
    ASSERT_TRUE(RunUntil([&] { return Count("gameOver") > 0; }, c.seconds + 5));
    // 200 ticks of 0.005 after a free first interval, and not a tick more: within a frame.
    const double interval = c.seconds / 200;
    const double lasted = TimeOf("outOfFuel") - start;
    EXPECT_GE(lasted, c.seconds + interval - 1.0 / 60);
    EXPECT_LE(lasted, c.seconds + interval + 1.0 / 60 + 1e-6);
    EXPECT_EQ(Only({"outOfFuel", "clear_dynamic_level_progress", "gameOver"}), (V{"outOfFuel", "gameOver"}));
    EXPECT_FALSE(Game::PlayState());
  }
}

TEST_F(Tank, APauseHoldsTheTankAndSlowMotionDoesNotSlowIt) {
  Open(kStuck);
  Command(Cmd::right);
  Run(3);
  const float before = Fuel().numFuel();
  PauseGame::Pause();
  Run(60);
  EXPECT_GE(Fuel().numFuel(), before - FuelController::kTick - 1e-6f);  // at most the tick already running
  PauseGame::Play();
  const float resumed = Fuel().numFuel();
  engine::Time::setTimeScale(0.1f);
  Run(6);  // 40 ticks of 0.15 s
  EXPECT_NEAR(resumed - Fuel().numFuel(), 0.2f, 0.011f);
}

TEST_F(Tank, AStopAndAStartInOneIntervalDrainOnce) {
  Open(kStuck);
  Command(Cmd::right);
  Run(1);
  EventManager::DispatchEvent(MoveControllerEvents::STOP);
  EventManager::DispatchEvent(MoveControllerEvents::START_MOVE);
  EventManager::DispatchEvent(MoveControllerEvents::STOP);
  EventManager::DispatchEvent(MoveControllerEvents::START_MOVE);
  EXPECT_EQ(Fuel().runningConsumptions(), 1);
  const float before = Fuel().numFuel();
  Run(6);  // 40 ticks, the first one free
  EXPECT_NEAR(before - Fuel().numFuel(), 0.195f, 0.011f);
}

TEST_F(Tank, CostsSendTheirColourEventsAndMarkTheLoss) {
  Open(kStuck);
  FuelController& f = Fuel();
  struct Case {
    float from, cost;
    V now;    // colour events at once
    V later;  // 0.25 s later
  };
  const Case cases[] = {
      {0.4f, 0.2f, {"Fuel_MIDDLE_COLOR", "Fuel_MULCT_COLOR"}, {"Fuel_MIDDLE_COLOR"}},
      {0.5f, 0.4f, {"Fuel_LOW_COLOR", "Fuel_MULCT_COLOR"}, {"Fuel_LOW_COLOR"}},
      {0.9f, 0.2f, {"Fuel_MULCT_COLOR"}, {"Fuel_normal_color"}},
      {0.3f, 0.1f, {"Fuel_MULCT_COLOR"}, {"Fuel_MIDDLE_COLOR"}},
  };
  const int shown = MinusEnergyEffectController::root()->shownCount;
  for (const Case& c : cases) {
    f.setNumFuel(c.from);
    events_.clear();
    f.Mulct(c.cost);
    EXPECT_NEAR(f.numFuel(), c.from - c.cost, 1e-6);
    auto colours = [&] {
      return Only({"Fuel_MULCT_COLOR", "Fuel_LOW_COLOR", "Fuel_MIDDLE_COLOR", "Fuel_normal_color"});
    };
    EXPECT_EQ(colours(), c.now) << c.from << " - " << c.cost;
    events_.clear();
    Run(0.3);
    EXPECT_EQ(colours(), c.later) << c.from << " - " << c.cost;
  }
  EXPECT_EQ(MinusEnergyEffectController::root()->shownCount, shown + 4);
}

TEST_F(Tank, TheLossMarkIsARedMinusThatRisesAndFadesInGameTime) {
  Open(kStuck);
  Fuel().Mulct(0.2f);
  MinusEnergyEffect* mark = nullptr;
  for (MinusEnergyEffect* m : engine::GameObject::FindObjectsOfType<MinusEnergyEffect>())
    if (m->gameObject()->activeInHierarchy()) mark = m;
  ASSERT_NE(mark, nullptr);
  ASSERT_NE(mark->label, nullptr);
  EXPECT_EQ(mark->label->text(), "-");
  EXPECT_GT(mark->label->color.r, 0.8f);
  EXPECT_LT(mark->label->color.g, 0.4f);
  const glm::vec3 at = mark->transform().position();
  EXPECT_FLOAT_EQ(at.x, Position().x);
  Run(1.5);
  EXPECT_GT(mark->transform().position().y, at.y + 0.5f);
  EXPECT_LT(mark->label->color.a, 1.0f);
  PauseGame::Pause();  // game time: it waits out the pause
  Run(3);
  EXPECT_TRUE(mark->gameObject()->activeInHierarchy());
  PauseGame::Play();
  Run(1.1);
  EXPECT_FALSE(mark->gameObject()->activeInHierarchy());  // back in its pool
}

TEST_F(Tank, TheReservePaysBelowTheMiddleMark) {
  Open(kStuck);
  FuelController& f = Fuel();
  struct Case {
    float fuel, reserve, cost;
    float fuelAfter, reserveAfter;
  };
  const Case cases[] = {
      {0.3f, 0.5f, 0.25f, 0.3f, 0.25f},    // the reserve pays
      {0.5f, 0.5f, 0.25f, 0.25f, 0.5f},    // above 0.35 the tank pays
      {0.3f, 0.1f, 0.25f, 0.3f, -0.15f},   // the whole cost, past the reserve's end
      {0.3f, -0.15f, 0.1f, 0.2f, -0.15f},  // then the tank pays
  };
  for (const Case& c : cases) {
    f.setNumFuel(c.fuel);
    f.setNumFuelPowerUp(c.reserve);
    f.Mulct(c.cost);
    EXPECT_NEAR(f.numFuel(), c.fuelAfter, 1e-6) << c.fuel << " " << c.reserve;
    EXPECT_NEAR(f.numFuelPowerUp(), c.reserveAfter, 1e-6) << c.fuel << " " << c.reserve;
  }
}

TEST_F(Tank, StarsAndTheEmptyMark) {
  Open(kStuck);
  FuelController& f = Fuel();
  const std::pair<float, int> stars[] = {{0.1f, 1}, {0.15f, 1}, {0.2f, 2}, {0.35f, 2}, {0.36f, 3}, {1.0f, 3}};
  for (auto [fuel, n] : stars) {
    f.setNumFuel(fuel);
    EXPECT_EQ(Turfer::GetNumStars(), n) << fuel;
  }
  // A rest under 0.01 still counts as fuel; the tick after it empties the tank.
  Command(Cmd::right);
  Run(0.3);
  f.setNumFuel(0.009f);
  ASSERT_TRUE(RunUntil([&] { return f.numFuel() < 0.006f; }, 0.2));
  EXPECT_NEAR(f.numFuel(), 0.004f, 1e-6);
  EXPECT_EQ(Count("outOfFuel"), 0);
  ASSERT_TRUE(RunUntil([&] { return Count("outOfFuel") > 0; }, 0.2));
  EXPECT_LE(f.numFuel(), 0);
}

TEST_F(Tank, ObstaclesCostOnContact) {
  // A stone costs on every entry and stays; driftwood costs once and goes.
  Open(Lawn({"__.__.", "......"}, {"..S.D.", "......"}, 0, 0));
  const int& costs = MinusEnergyEffectController::root()->shownCount;
  Command(Cmd::right);
  ASSERT_TRUE(RunUntil([&] { return Position().x > kLeft + 2.5f; }, 3));
  EXPECT_EQ(costs, 1);
  ASSERT_TRUE(RunUntil([&] { return Position().x > kLeft + 4.5f; }, 3));
  EXPECT_EQ(costs, 2);
  EXPECT_FALSE(engine::GameObject::FindWithTag("Driftwood"));
  EXPECT_TRUE(engine::GameObject::FindWithTag("Stone"));
  Command(Cmd::left);
  ASSERT_TRUE(RunUntil([&] { return Position().x < kLeft + 1.0f; }, 3));
  EXPECT_EQ(costs, 3);
  // Three costs of 0.2 and about two seconds of driving.
  EXPECT_NEAR(Fuel().numFuel(), 0.4f - 0.065f, 0.02f);
}

TEST_F(Tank, AFullTankEventRefillsAndGoesGreen) {
  Open(kStuck);
  Fuel().setNumFuel(0.2f);
  events_.clear();
  EventManager::DispatchEvent(FuelController::FILL_FULL_TANK);
  EXPECT_FLOAT_EQ(Fuel().numFuel(), 1.0f);
  EXPECT_EQ(Count("Fuel_normal_color"), 1);
}

}  // namespace
