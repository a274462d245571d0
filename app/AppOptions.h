#pragma once
#include <optional>
#include <string>
#include <vector>

// Command line of the game binary.
struct AppOptions {
  std::string dataDir;
  std::string resources;  // the game's files, when not where they are looked for
  bool fullscreen = false;
  bool windowed = false;
  bool headless = false;
  bool events = false;
  bool help = false;
  bool version = false;
  bool editor = false;  // development switch: pretend to be a phone
  std::optional<double> seconds;
  std::string levelSet;
  int levelNumber = 0;
  std::string layout;  // a level file played in place of the level's own layout
};

// Parses argv; on a bad argument returns nullopt and puts the reason in error.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string& error);
const char* AppUsage();
