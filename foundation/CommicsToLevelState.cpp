/*
 * Maps certain level numbers to the comic scene that precedes them, in a table built on first use.
 */
#include "foundation/CommicsToLevelState.h"

#include <string>

#include "engine/core/Log.h"
#include "foundation/ScenesList.h"

const std::map<int, int>& CommicsToLevelState::LEVELS() {
  static const std::map<int, int> levels = {
      {18, ScenesList::COMMICS_BEFORE_LEVEL_018}, {26, ScenesList::COMMICS_BEFORE_LEVEL_026},
      {49, ScenesList::COMMICS_BEFORE_LEVEL_049}, {65, ScenesList::COMMICS_BEFORE_LEVEL_065},
      {83, ScenesList::COMMICS_BEFORE_LEVEL_083},
  };
  return levels;
}

// The table holds bare numbers, so the set is checked here: level 18 of another set has no comic.
bool CommicsToLevelState::CommicsBeforeLevel(int numLevel, std::string_view typeLevel) {
  return typeLevel == "Normal" && LEVELS().count(numLevel) != 0;
}

// Takes no set name, so ask CommicsBeforeLevel first.
int CommicsToLevelState::GetSceneNameToCommics(int numLevel) {
  auto it = LEVELS().find(numLevel);
  if (it != LEVELS().end()) return it->second;
  engine::Log::Warning("CommicsToLevelState: no comic before level " + std::to_string(numLevel));
  return -1;
}
