/*
 * Keeps the coin count and the first-reward marks in storage. AddCoins and WriteCoins check the
 * amount, store the new count and then dispatch UPDATE_NUM_COINS, so listeners read the new value;
 * SetNumCoins stores without check or event.
 */
#include "foundation/Balance.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "foundation/BonusRewardData.h"
#include "foundation/EventManager.h"
#include "foundation/LevelManager.h"
#include "foundation/MessageLink.h"
#include "foundation/PhraseLink.h"
#include "foundation/StatDevToDev.h"

// A negative stored count reads as zero.
int Balance::NumCoins() { return std::max(0, engine::Storage::Current().GetInt(NUM_COINS)); }

void Balance::SetNumCoins(int coins) { engine::Storage::Current().SetInt(NUM_COINS, coins); }

bool Balance::AddCoins(int numSoins) {
  if (numSoins < 0) {
    engine::Log::Warning("Balance: refused to add a negative amount of coins (" + std::to_string(numSoins) + ")");
    return false;
  }
  // Summed in 64 bits, so a total past INT_MAX is capped instead of overflowing.
  int64_t sum = static_cast<int64_t>(NumCoins()) + numSoins;
  SetNumCoins(static_cast<int>(std::min<int64_t>(sum, INT_MAX)));
  EventManager::DispatchEvent(UPDATE_NUM_COINS);
  return true;
}

// Takes a price off the balance and returns true only when it was paid; having exactly the price
// is enough.
bool Balance::WriteCoins(int coins, const std::string& idGood, const std::string& typeGood, int numGood) {
  if (coins < 0) {
    engine::Log::Warning("Balance: refused a negative price (" + std::to_string(coins) + ") for " + idGood);
    return false;
  }
  int before = NumCoins();
  if (before < coins) {
    MessageLink::ShowMessage(Data::PhraseText(NOT_ENOUGH_COINS_PHRASE));
    return false;
  }
  SetNumCoins(before - coins);
  EventManager::DispatchEvent(UPDATE_NUM_COINS);
  StatDevToDev::InAppPurchase(idGood, typeGood, numGood, coins, before, NumCoins());
  return true;
}

int Balance::NUM_BONUS_FOR_FIRST_COMPLETE() {
  int bonus = Data::BonusRewardData::FirstReward();
  if (LevelManager::CurrentType() == LevelManager::CHRISMTAS) bonus += CHRISTMAS_FIRST_BONUS;
  return bonus;
}

std::string Balance::FirstRewardKey(std::string_view typeLevel, int numLevel) {
  return "FirstReward_" + std::string(typeLevel) + std::to_string(numLevel);
}

bool Balance::IsFirstReward(std::string_view typeLevel, int numLevel) {
  return engine::Storage::Current().GetInt(FirstRewardKey(typeLevel, numLevel)) == 0;
}

void Balance::SetStateFirstRewardComplete(std::string_view typeLevel, int numLevel) {
  engine::Storage::Current().SetInt(FirstRewardKey(typeLevel, numLevel), 1);
}

// Pays the coins as well as counting them, so every call adds to the balance. The flag is read
// before the level is marked: with 3 stars at 10 coins and a bonus of 50, the first call gives 80
// and later ones 30.
int Balance::GetReward(std::string_view typeLevel, int numLevel, uint8_t numStars, bool& isFirstReward) {
  isFirstReward = IsFirstReward(typeLevel, numLevel);
  int perStar = Data::BonusRewardData::GetRewardStar(typeLevel, numLevel);
  int coins = (isFirstReward ? NUM_BONUS_FOR_FIRST_COMPLETE() : 0) + numStars * perStar;
  AddCoins(coins);
  SetStateFirstRewardComplete(typeLevel, numLevel);
  return coins;
}
