#pragma once

// Build numbers of the game's scenes. The Christmas set and the endless mode choose their
// levels in the same level-selection scene, hence three names for 2.
namespace ScenesList {
inline constexpr int SPLASH_SCREEN_KELVO = 0;
inline constexpr int MAIN_SCENE = 1;
inline constexpr int SELECTED_LEVEL = 2;
inline constexpr int GAME_SCENE = 3;
inline constexpr int SCENE_GAME_OVER = 4;
inline constexpr int PRELOADER = 5;
inline constexpr int RESET_GAME = 6;
inline constexpr int COMMICS_BEFORE_LEVEL_018 = 7;
inline constexpr int COMMICS_BEFORE_LEVEL_026 = 8;
inline constexpr int COMMICS_BEFORE_LEVEL_049 = 9;
inline constexpr int COMMICS_BEFORE_LEVEL_065 = 10;
inline constexpr int COMMICS_BEFORE_LEVEL_083 = 11;
inline constexpr int COMMICS_BEFORE_LEVEL_108 = 12;
inline constexpr int COMMICS_BEFORE_LEVEL_108_2 = 13;
inline constexpr int QUIT_SCENE = 14;
inline constexpr int CHRISTMAS_SELECT_LEVEL = 2;
inline constexpr int SUPER_LEVELS = 15;
inline constexpr int DYNAMICAL_LEVEL_MENU = 2;

// The same numbers as an enum, for code that passes a scene by name.
enum class ScenesName : int {
  MainScene = 1,
  SelectedLevel = 2,
  GameScene = 3,
  SceneGameOver = 4,
  CommicsLevel018 = 7,
  CommicsLevel026 = 8,
  CommicsLevel049 = 9,
  CommicsLevel065 = 10,
  CommicsLevel083 = 11,
  CommicsLevel108 = 12,
  CommicsLevel108Medal03 = 13,
};
}  // namespace ScenesList
