#pragma once
#include <string>
#include <vector>

// A level file played in place of a level's own layout, its tank, coins and set staying the
// level's: how a tester sees a layout, in bm-sim or in the game's window.
class LayoutStandIn {
 public:
  // What the level checker finds in the file, as "FILE:LINE: message" lines; one line without a
  // place when the file cannot be read. Empty when the file is good.
  static std::vector<std::string> Problems(const std::string& file);
  // Registers the level scene; with a file, level SET:NUM is built from it. False when the file
  // cannot be read (the scene is then the plain one).
  static bool RegisterLevelScene(const std::string& file = "", const std::string& set = "", int level = 0);
};
