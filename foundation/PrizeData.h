#pragma once
#include <map>
#include <string>
#include <string_view>

namespace Data {

// One-time prizes; the given flag is stored under the prize id itself.
class PrizeData {
 public:
  static constexpr const char* SUPER_PACK = "prize_super_pack_opened";
  static constexpr const char* MASTER_PACK = "prize_master_pack_opened";

  static bool PrizeGiving(std::string_view typePrize);
  static void SetPrizeStateGiving(std::string_view typePrize);
  // Resource name to count; empty for an unknown prize.
  static std::map<std::string, int> GetPrizes(std::string_view typePrize);
};

}  // namespace Data
