#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Data {

// Sizes of the bonus sets and their per-level unlock flags
// ("SUPER_PACK_LEVEL_OPEN_" + set + "_" + n, 1 = open).
class SuperPackData {
 public:
  static constexpr const char* SUPER_PACK_LEVEL = "SUPER_PACK_LEVEL_OPEN";
  static const std::map<std::string, uint8_t, std::less<>>& NUM_LEVELS_ON_TYPE();

  // 0 for a set that is not a bonus set.
  static int GetNumLevels(std::string_view typeLevel);
  static std::string GetKey(int numLevel, std::string_view typeLevel);
  static bool IsLevelUnlock(int numLevel, std::string_view typeLevel);
  static void UnlockLevel(int numLevel, std::string_view typeLevel);
};

}  // namespace Data
