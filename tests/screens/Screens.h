#pragma once
// The screens a player meets, one row each: its number and name in the walk, the stored progress
// it needs, and how a player reaches it from that progress. Reaching ends with the screen shown
// and its reveal over.
#include <functional>
#include <string>
#include <vector>

class ScreenWalk;

struct Screen {
  int number;  // the shot's place in the walk: NN in NN-name.png
  std::string name;
  std::function<void(ScreenWalk&)> progress;  // on the fresh data folder, before anything opens
  std::function<void(ScreenWalk&)> reach;
};

const std::vector<Screen>& Screens();

// The ten phrase tables by one stored language each, with the code their files are named by.
struct WalkLanguage {
  const char* code;
  int value;
  bool spacesBetweenWords;
};
const std::vector<WalkLanguage>& WalkLanguages();
