#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

// The level being played and the one way to start a level: the unlock rules, the comic
// shown before some campaign levels, the start count, and the load of the game scene.
class LevelManager {
 public:
  static constexpr const char* NORMAL_TYPE = "Normal";
  static constexpr const char* CHRISMTAS = "Christmas";
  static constexpr const char* DYNAMICAL = "Dynamical";
  static constexpr const char* TERMINATOR_TYPE = "Terminator";
  static constexpr const char* PARADISE_TYPE = "Paradise";
  static constexpr const char* SWEET_TYPE = "Sweet";
  static constexpr std::array<const char*, 3> SECRET_TYPES = {TERMINATOR_TYPE, PARADISE_TYPE, SWEET_TYPE};

  static int CurrentLevel();
  static const std::string& CurrentType();
  static std::string GetLevelType() { return CurrentType(); }
  static void SetLevelType(std::string typeLevel);
  // CurrentLevel with at least three digits: "005", "042", "108", "000".
  static std::string GetLevelName();
  static bool IsSuperPack(std::string_view type);
  // Levels of a set (0 for an unknown set); "Dynamical" has its one level 0.
  static int NumLevelsOfType(std::string_view type);

  // True when the game scene is being loaded for the level. False when the level is closed,
  // out of its set's range, the loader is busy (nothing changes then), or its comic scene
  // was loaded instead.
  static bool OpenLevel(int level, const std::string& typeLevel, bool ignoreCommics);
  static bool OpenLevelNum(int level, const std::string& levelType);
  static bool ReplayLevel();

  static bool AnywayOpenMainPackSelectLevelAfterComplete;
  static uint8_t AnywayOpenMainLevelAfterComplete;

  // Back to level 1 of "Normal" (after the stored progress was deleted).
  static void ResetState();
};
