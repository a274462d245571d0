#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The stored coin balance ("NUM_COINS_TO_GIFT"). Every change is followed by one
// "UPDATE_NUM_COINS" event.
class Balance {
 public:
  static constexpr const char* NUM_COINS = "NUM_COINS_TO_GIFT";
  static constexpr const char* UPDATE_NUM_COINS = "UPDATE_NUM_COINS";
  static constexpr uint8_t CHRISTMAS_FIRST_BONUS = 150;
  static constexpr int NOT_ENOUGH_COINS_PHRASE = 158;

  static int NumCoins();
  static void SetNumCoins(int coins);  // stores without an event
  static int GetNumCoins() { return NumCoins(); }

  // Refuses a negative amount (logged, false); the balance saturates at the largest int.
  static bool AddCoins(int numSoins);
  // Spends `coins` on a good: false with the not-enough-coins message when the balance is
  // short, false (logged) for a negative price.
  static bool WriteCoins(int coins, const std::string& idGood, const std::string& typeGood, int numGood);

  static int NUM_BONUS_FOR_FIRST_COMPLETE();
  static std::string FirstRewardKey(std::string_view typeLevel, int numLevel);  // "FirstReward_Normal12"
  static bool IsFirstReward(std::string_view typeLevel, int numLevel);
  static void SetStateFirstRewardComplete(std::string_view typeLevel, int numLevel);
  // Pays a cleared level: the first-clear bonus once, plus stars x coins per star.
  static int GetReward(std::string_view typeLevel, int numLevel, uint8_t numStars, bool& isFirstReward);
};
