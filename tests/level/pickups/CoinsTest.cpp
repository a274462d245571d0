// Coins and the fuel can on a real level, driven headless.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/widgets/Text.h"
#include "foundation/Balance.h"
#include "foundation/NumbersToString.h"
#include "level/grid/GrassController.h"
#include "level/grid/LevelDataController.h"
#include "level/hud/CointInfoOnLevel.h"
#include "level/hud/LabelFlyManager.h"
#include "level/pickups/Coin.h"
#include "level/pickups/CoinsGenerator.h"
#include "level/pickups/EnergyController.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

using GameControllers::EnergyController;
using GameControllers::GrassController;

// The start on a cut cell, then a row of grass to the right.
std::string Row(int grass) {
  return Lawn({std::string("_").append(static_cast<size_t>(grass), '.')},
              {std::string(static_cast<size_t>(grass) + 1, '.')}, 0, 0);
}

std::vector<Coin*> CoinsOut() {
  std::vector<Coin*> out;
  for (Coin* c : engine::GameObject::FindObjectsOfType<Coin>())
    if (c->gameObject()->activeInHierarchy()) out.push_back(c);
  return out;
}

class Coins : public LevelPlayFixture {};

TEST_F(Coins, ThresholdsSpreadTheCoinsUpToNinetyPercent) {
  const std::vector<std::vector<float>> expected = {
      {}, {45}, {45, 90}, {30, 60, 90}, {22, 44, 66, 88}, {18, 36, 54, 72, 90}, {15, 30, 45, 60, 75, 90}};
  for (int n = 0; n < static_cast<int>(expected.size()); ++n)
    EXPECT_EQ(CoinsGenerator::Thresholds(n), expected[static_cast<size_t>(n)]) << n;
}

TEST_F(Coins, FourCoinsOnTenTilesArePlacedOneCutAfterEachThreshold) {
  engine::Random::Seed(7);
  Open(Row(10), 33);  // a level with four coins
  CoinsGenerator* g = CoinsGenerator::instance();
  ASSERT_NE(g, nullptr);
  ASSERT_EQ(g->numCoins, 4);
  std::vector<int> placedAt;
  Command(Cmd::right);
  RunUntil(
      [&] {
        while (static_cast<int>(placedAt.size()) < g->placedCount)
          placedAt.push_back(GrassController::instance()->percent());
        return GrassController::instance()->count == 0;
      },
      30);
  EXPECT_EQ(placedAt, (std::vector<int>{30, 50, 70, 90}));
  EXPECT_TRUE(g->percents.empty());
}

TEST_F(Coins, LevelsWithoutCoinsHideTheGenerator) {
  Open(Row(4), 1);
  EXPECT_EQ(CoinsGenerator::instance(), nullptr);
  Command(Cmd::right);
  RunUntil([] { return GrassController::instance()->count == 0; }, 20);
  EXPECT_TRUE(CoinsOut().empty());
}

TEST_F(Coins, TakenCoinsPayTheBalanceAtOnceAndShowTheirLabels) {
  engine::Random::Seed(3);
  Open(Row(12), 1, "Christmas");  // six coins
  CoinsGenerator* g = CoinsGenerator::instance();
  ASSERT_NE(g, nullptr);
  const int before = Balance::NumCoins();
  Command(Cmd::right);
  // Every coin that appears is moved onto the grass two cells ahead of the mower.
  std::vector<Coin*> moved;
  RunUntil(
      [&] {
        for (Coin* c : CoinsOut()) {
          if (std::find(moved.begin(), moved.end(), c) != moved.end()) continue;
          moved.push_back(c);
          LevelDataController::SetFreeCell(c->point, c->type);
          const glm::vec3 p = c->transform().position();
          c->transform().setPosition(glm::vec3(std::floor(Position().x + 0.5f) + 2, p.y, p.z));
          c->busyCell();
        }
        return Balance::NumCoins() >= before + 2;
      },
      20);
  EXPECT_EQ(Balance::NumCoins(), before + 2);
  EXPECT_EQ(g->reward(), 1);
  EXPECT_EQ(Count(Balance::UPDATE_NUM_COINS), 2);
  ASSERT_NE(LabelFlyManager::root(), nullptr);
  EXPECT_EQ(LabelFlyManager::root()->shownCount, 2);
  // Taken coins free their cells and go back to the pool: only coins on the lawn hold a cell.
  int coinCells = 0;
  for (const auto& cell : LevelDataController::root()->Cells()) coinCells += cell.kind == "Coin";
  EXPECT_EQ(coinCells, static_cast<int>(CoinsOut().size()));
  EXPECT_EQ(g->placedCount - static_cast<int>(CoinsOut().size()), 2);
  // The level's balance label shows the balance and the one before it.
  auto* info = engine::GameObject::FindObjectOfType<CointInfoOnLevel>();
  ASSERT_NE(info, nullptr);
  EXPECT_TRUE(info->gameObject()->activeSelf());
  EXPECT_EQ(info->label->text(), Utils::NumbersToString::Min2Symbols(before + 2));
}

TEST_F(Coins, TheCanWaitsForLaterLevelsAndFillsTheTankOnce) {
  Open(Row(4), 5);
  auto* idle = engine::GameObject::FindObjectOfType<EnergyController>();
  ASSERT_NE(idle, nullptr);
  EventManager::DispatchEvent(EnergyController::CREATE_ENERGY);
  EXPECT_FALSE(idle->energyLive);
  EXPECT_EQ(idle->energy, nullptr);

  // Level 8: the only cell a can may take is the start, under the mower.
  Open(Row(4), 8);
  auto* c = engine::GameObject::FindObjectOfType<EnergyController>();
  ASSERT_NE(c, nullptr);
  Fuel().Mulct(0.5f);
  EventManager::DispatchEvent(EnergyController::CREATE_ENERGY);
  ASSERT_TRUE(c->energyLive);
  EXPECT_EQ(Modules::Point::GetPoint(c->energy->transform().position()).ToString(),
            Modules::Point::GetPoint(Position()).ToString());
  EventManager::DispatchEvent(EnergyController::CREATE_ENERGY);  // one can at a time
  Run(0.2);
  EXPECT_EQ(Only({"fillFullTank", "hideEnergy"}), (std::vector<std::string>{"fillFullTank", "hideEnergy"}));
  EXPECT_FALSE(c->energyLive);
  EXPECT_FALSE(c->energy->activeSelf());
  EXPECT_FLOAT_EQ(Fuel().numFuel(), 1.0f);
}

}  // namespace
