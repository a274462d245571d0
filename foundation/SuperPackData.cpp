/*
 * Answers how many levels a bonus set has and keeps one stored flag for each level opened, under a
 * key built from the set's name and the level number.
 */
#include "foundation/SuperPackData.h"

#include "engine/storage/Storage.h"

namespace Data {

// The transparent comparator lets find take a string_view without building a string.
const std::map<std::string, uint8_t, std::less<>>& SuperPackData::NUM_LEVELS_ON_TYPE() {
  // The bonus-set screen offers twelve levels of each set.
  static const std::map<std::string, uint8_t, std::less<>> table = {
      {"Terminator", 12}, {"Paradise", 12}, {"Sweet", 12}};
  return table;
}

int SuperPackData::GetNumLevels(std::string_view typeLevel) {
  auto it = NUM_LEVELS_ON_TYPE().find(typeLevel);
  return it == NUM_LEVELS_ON_TYPE().end() ? 0 : it->second;
}

// Level 3 of "Sweet" gives "SUPER_PACK_LEVEL_OPEN_Sweet_3". Changing this format would orphan the
// flags already stored.
std::string SuperPackData::GetKey(int numLevel, std::string_view typeLevel) {
  return std::string(SUPER_PACK_LEVEL) + "_" + std::string(typeLevel) + "_" + std::to_string(numLevel);
}

bool SuperPackData::IsLevelUnlock(int numLevel, std::string_view typeLevel) {
  // The first level is open in any set without a stored flag.
  if (numLevel == 1) return true;
  return engine::Storage::Current().GetInt(GetKey(numLevel, typeLevel)) == 1;
}

void SuperPackData::UnlockLevel(int numLevel, std::string_view typeLevel) {
  engine::Storage::Current().SetInt(GetKey(numLevel, typeLevel), 1);
}

}  // namespace Data
