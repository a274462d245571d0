/*
 * Stores the best star count of each level and sums them on request. The total is a separate
 * number that saving does not touch: it is 0 until CalcTotalStars runs and needs another run after
 * a save.
 */
#include "foundation/StartsData.h"

#include <algorithm>

#include "engine/storage/Storage.h"

namespace Data {
namespace {
int g_totalStars = 0;
}

const std::map<std::string, uint8_t, std::less<>>& StartsData::NUM_LEVELS() {
  static const std::map<std::string, uint8_t, std::less<>> table = {{"Normal", 108}};
  return table;
}

// Level 7 of "Normal" is stored as NUM_STARS_Normal_7; changing the format orphans saved progress.
std::string StartsData::Key(std::string_view typeLevel, int numLevel) {
  return "NUM_STARS_" + std::string(typeLevel) + "_" + std::to_string(numLevel);
}

int StartsData::GetNumStarsToLevel(std::string_view typeLevel, int numLevel) {
  return std::clamp(engine::Storage::Current().GetInt(Key(typeLevel, numLevel)), 0, int{MAX_STARS});
}

void StartsData::SaveNumStarsToLevel(std::string_view typeLevel, int numLevel, uint8_t numStars) {
  int stars = std::min<int>(numStars, MAX_STARS);
  // A worse replay never lowers the stored result.
  if (stars < GetNumStarsToLevel(typeLevel, numLevel)) return;
  engine::Storage::Current().SetInt(Key(typeLevel, numLevel), stars);
}

int StartsData::TotalStars() { return g_totalStars; }

void StartsData::CalcTotalStars() {
  g_totalStars = 0;
  for (const auto& [set, count] : NUM_LEVELS())
    for (int level = 1; level <= count; ++level) g_totalStars += GetNumStarsToLevel(set, level);
}

}  // namespace Data
