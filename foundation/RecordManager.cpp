/*
 * Guards the level times held by LevelData so that a slower run does not replace a faster one.
 */
#include "foundation/RecordManager.h"

#include <algorithm>

#include "foundation/LevelData.h"
#include "foundation/StartsData.h"

int RecordManager::GetRecord(int level, std::string_view typeLevel) {
  return LevelData::GetTimeLevelComplete(level, typeLevel);
}

bool RecordManager::SetRecord(int level, int seconds, std::string_view typeLevel) {
  seconds = std::max(seconds, 1);
  int stored = LevelData::GetTimeLevelComplete(level, typeLevel);
  // An equal time passes too: with 40 stored, 41 is refused while 40 and 39 are written.
  if (stored != 0 && stored < seconds) return false;
  LevelData::SetTimeLevelComplete(level, seconds, typeLevel);
  Data::StartsData::CalcTotalStars();
  return true;
}
