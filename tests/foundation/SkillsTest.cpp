/*
 * Raises three skills, bonus reward, fuel and power-ups, by clearing levels and checks the values
 * that follow from them. The skills share one progress store, so every step builds on what earlier
 * steps of the same test left there. Tests that write raw numbers into the store check how the
 * readers treat values that no upgrade would produce. The last test covers the pictures and labels
 * that belong to each skill level.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/BonusRewardData.h"
#include "foundation/FuelData.h"
#include "foundation/PowerupsData.h"
#include "foundation/SkillsData.h"
#include "support/ProgressFixture.h"

using Data::BonusRewardData;
using Data::FuelData;
using Data::SkillsData;
using Powerups::PowerupsData;

namespace {
class SkillsTest : public ProgressFixture {
 protected:
  // The level-end screen's order: bonus reward, fuel, power-ups.
  std::vector<bool> Clear(int level) {
    // A braced list is evaluated from left to right, so the order holds and all three upgrades run
    // even when the first returns false.
    return {BonusRewardData::UpgradeAfterLevelComplete(level), FuelData::UpgradeAfterLevelComplete(level),
            PowerupsData::UpgradeAfterLevelComplete(level)};
  }
  std::vector<int> Levels() {
    return {BonusRewardData::CurrentLevel(), FuelData::CurrentLevel(), PowerupsData::CurrentLevel()};
  }
};
}  // namespace

TEST_F(SkillsTest, FreshProgressStartsAtTheBottom) {
  // Power-ups start at -1, meaning none learnt, because level 0 already stands for the first one.
  EXPECT_EQ(Levels(), (std::vector<int>{0, 0, -1}));
  EXPECT_EQ(FuelData::TimeToEndFuel(), 75.f);
  EXPECT_EQ(BonusRewardData::FirstReward(), 25);
  EXPECT_FALSE(PowerupsData::PowerupLearning(PowerupsData::TypePowerup::Battery));
  EXPECT_FALSE(PowerupsData::AvailableAnyPowerup());
  EXPECT_EQ(FuelData::FullFuel(), 1.0f);
}

TEST_F(SkillsTest, ClearsRaiseSkillsOneStepAtATime) {
  struct Step {
    int cleared;
    std::vector<bool> raised;  // bonus reward, fuel, power-ups
    std::vector<int> after;
  };
  // The steps run on one store and depend on their order. A clear raises a skill by at most one:
  // clearing 14 takes fuel from 0 to 1, then repeated clears of 100 take it to 2, 3 and 4, where
  // it stops. Bonus reward also stops at 4, power-ups at 2.
  const std::vector<Step> steps = {
      {5, {false, false, false}, {0, 0, -1}}, {6, {false, false, true}, {0, 0, 0}},
      {13, {false, false, false}, {0, 0, 0}}, {14, {false, true, false}, {0, 1, 0}},
      {24, {false, false, true}, {0, 1, 1}},  {100, {true, true, true}, {1, 2, 2}},
      {100, {true, true, false}, {2, 3, 2}},  {100, {true, true, false}, {3, 4, 2}},
      {100, {true, false, false}, {4, 4, 2}}, {100, {false, false, false}, {4, 4, 2}},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE("cleared " + std::to_string(s.cleared));
    EXPECT_EQ(Clear(s.cleared), s.raised);
    EXPECT_EQ(Levels(), s.after);
  }
  EXPECT_EQ(FuelData::TimeToEndFuel(), 240.f);
  EXPECT_EQ(BonusRewardData::FirstReward(), 150);
  EXPECT_TRUE(FuelData::MaximalLevelComplete());
  EXPECT_TRUE(PowerupsData::PowerupLearning(PowerupsData::TypePowerup::ShockWave));
  EXPECT_EQ(store().GetInt("LEVEL_FUEL"), 4);
  EXPECT_EQ(store().GetInt("LEVEL_BONUS_REWARD"), 4);
  EXPECT_EQ(store().GetInt("LEVEL_POWERUPS"), 2);
}

TEST_F(SkillsTest, FuelAfterLevel14AndThresholdsTakeTheLevelNumberAlone) {
  EXPECT_TRUE(FuelData::UpgradeAfterLevelComplete(14));
  EXPECT_EQ(FuelData::TimeToEndFuel(), 105.f);
  // Level 13 is below what the next step needs, so fuel stays at level 1.
  EXPECT_FALSE(FuelData::UpgradeAfterLevelComplete(13));
  // Refused because 5 lies past the top level 4; level 1 below is refused because it is already
  // held. Level 3 may be reached directly, skipping 2.
  EXPECT_FALSE(FuelData::UpgradeToLevel(5));
  EXPECT_FALSE(FuelData::UpgradeToLevel(1));
  EXPECT_TRUE(FuelData::UpgradeToLevel(3));
  EXPECT_TRUE(FuelData::ThisLevelComplete(3));
  EXPECT_FALSE(FuelData::ThisLevelComplete(4));
}

TEST_F(SkillsTest, StarCoinsByLevelNumber) {
  // The pairs stand on both sides of each step: level 24 gives 5 coins and 25 gives 10, level 93
  // gives 20 and 94 gives 25.
  for (auto [level, coins] : std::vector<std::pair<int, int>>{
           {1, 5}, {24, 5}, {25, 10}, {47, 10}, {48, 15}, {73, 15}, {74, 20}, {93, 20}, {94, 25}, {108, 25}})
    EXPECT_EQ(BonusRewardData::GetRewardStar("Christmas", level), coins) << level;
}

TEST_F(SkillsTest, StoredLevelsOutsideTheTablesReadClamped) {
  // Written straight to the store, past the upgrade methods. Fuel 99 reads as 4 and bonus reward
  // -7 as 0, while power-ups have -1 as their floor.
  store().SetInt("LEVEL_FUEL", 99);
  store().SetInt("LEVEL_BONUS_REWARD", -7);
  store().SetInt("LEVEL_POWERUPS", 40);
  EXPECT_EQ(FuelData::CurrentLevel(), 4);
  EXPECT_EQ(FuelData::TimeToEndFuel(), 240.f);
  EXPECT_EQ(BonusRewardData::CurrentLevel(), 0);
  EXPECT_EQ(BonusRewardData::FirstReward(), 25);
  EXPECT_EQ(PowerupsData::CurrentLevel(), 2);
  store().SetInt("LEVEL_POWERUPS", -9);
  EXPECT_EQ(PowerupsData::CurrentLevel(), -1);
}

TEST_F(SkillsTest, StickersAndLabels) {
  using T = SkillsData::TypeSkill;
  struct Case {
    T type;
    int level;
    std::string sprite;
    std::string label;
  };
  // Energy has nothing at level 0, but power-ups have a picture there and nothing at -1. The cast
  // to 9 names no skill and must give empty texts.
  for (const Case& c : std::vector<Case>{
           {T::energy, 1, "GUI/ScreenSkills/StikerEnergy25", "+25%"},
           {T::energy, 4, "GUI/ScreenSkills/StikerEnergy100", "+100%"},
           {T::bonusReward, 2, "GUI/ScreenSkills/SkillsGear2", "x3"},
           {T::hp, 3, "GUI/ScreenSkills/StikerHP3", "+3HP"},
           {T::powerups, 0, "GUI/ScreenSkills/StikerpowerupEnergy", ""},
           {T::powerups, 2, "GUI/ScreenSkills/StikerExplosionWave", ""},
           {T::energy, 0, "", ""},
           {T::hp, 4, "", ""},
           {T::powerups, -1, "", ""},
           {static_cast<T>(9), 1, "", ""},
       }) {
    EXPECT_EQ(SkillsData::GetSpritePath(c.type, c.level), c.sprite);
    EXPECT_EQ(SkillsData::GetLabel(c.type, c.level), c.label);
  }
  // An empty local type stands in for the picture, so no image file is needed.
  struct Sticker {};
  engine::Resources::RegisterAsset<Sticker>("GUI/ScreenSkills/SkillsGear1", [] { return std::make_shared<Sticker>(); });
  EXPECT_NE(SkillsData::GetSprite<Sticker>(T::bonusReward, 1), nullptr);
  EXPECT_EQ(SkillsData::GetSprite<Sticker>(T::bonusReward, 7), nullptr);
  EXPECT_EQ(PowerupsData::GetName(PowerupsData::TypePowerup::Battery), "POWERUP_Battery");
}
