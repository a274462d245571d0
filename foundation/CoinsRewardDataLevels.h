#pragma once
#include <map>
#include <string>
#include <string_view>

namespace Data {

// Coins lying on each level's lawn.
class CoinsRewardDataLevels {
 public:
  static const std::map<std::string, std::map<int, int>, std::less<>>& NUM_COINS_ON_LEVELS();
  // The table value, or 6 for a set or level without a row.
  static int GetNumCoins(int level, std::string_view typeLevel);
};

}  // namespace Data
