/*
 * Expands ranges of levels into a coin table once, on first use, and answers lookups from it.
 */
#include "foundation/CoinsRewardDataLevels.h"

namespace Data {

const std::map<std::string, std::map<int, int>, std::less<>>& CoinsRewardDataLevels::NUM_COINS_ON_LEVELS() {
  static const auto table = [] {
    std::map<int, int> normal;
    // Both ends are included: rows(14, 32, 3) fills 19 levels.
    auto rows = [&](int from, int to, int coins) {
      for (int n = from; n <= to; ++n) normal[n] = coins;
    };
    rows(1, 2, 0);
    rows(3, 8, 1);
    rows(9, 13, 2);
    rows(14, 32, 3);
    rows(33, 46, 4);
    rows(47, 48, 5);
    rows(49, 49, 3);
    rows(50, 57, 5);
    return std::map<std::string, std::map<int, int>, std::less<>>{{"Normal", normal}};
  }();
  return table;
}

int CoinsRewardDataLevels::GetNumCoins(int level, std::string_view typeLevel) {
  auto set = NUM_COINS_ON_LEVELS().find(typeLevel);
  if (set == NUM_COINS_ON_LEVELS().end()) return 6;
  // "Normal" has rows for 1 to 57, so level 58 falls back to 6.
  auto row = set->second.find(level);
  return row == set->second.end() ? 6 : row->second;
}

}  // namespace Data
