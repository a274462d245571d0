#pragma once
#include <map>
#include <string_view>

// Which "Normal" levels have a comic scene before them, and which scene that is.
class CommicsToLevelState {
 public:
  // Level number to the comic scene shown before it.
  static const std::map<int, int>& LEVELS();

  static bool CommicsBeforeLevel(int numLevel, std::string_view typeLevel);
  // The comic scene before the level; -1 (with a warning) for a level without one.
  static int GetSceneNameToCommics(int numLevel);
};
