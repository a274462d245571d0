#pragma once
#include <array>
#include <string_view>

namespace Data {

// Bonus-reward skill: the coins of a level's first-clear bonus. Stored under
// "LEVEL_BONUS_REWARD", 0 to 4.
class BonusRewardData {
 public:
  static constexpr const char* LEVEL_BONUS_REWARD = "LEVEL_BONUS_REWARD";
  static constexpr std::array<int, 5> NUM_LEVEL_TO_UPGRADE = {0, 25, 48, 74, 94};
  static constexpr std::array<int, 5> FIRST_REARDS = {25, 50, 75, 100, 150};
  static constexpr int MAXIMAL_LEVEL = 4;

  static int CurrentLevel();
  static bool ThisLevelComplete(int level) { return CurrentLevel() >= level; }
  static bool MaximalLevelComplete() { return CurrentLevel() >= MAXIMAL_LEVEL; }
  static bool UpgradeAfterLevelComplete(int level);
  static bool UpgradeToLevel(int level);
  static int FirstReward() { return FIRST_REARDS[CurrentLevel()]; }
  // Coins per star by level number alone: 5 below 25, 10 below 48, 15 below 74, 20 below 94,
  // then 25.
  static int GetRewardStar(std::string_view typeLevel, int level);
};

}  // namespace Data
