#pragma once

// Event names shared by many parts of the game. Other parts declare names of their own; the
// event bus treats every name alike.
namespace GameEvents {
inline constexpr char START_GAME[] = "startGame";
inline constexpr char GAME_OVER[] = "gameOver";
inline constexpr char CONTINIOUS_GAME[] = "continiosGame";
inline constexpr char CONTINIOUS_GAME_HP[] = "continiosGameHp";
inline constexpr char OUT_OF_FUEL[] = "outOfFuel";
inline constexpr char LEVEL_FAILED[] = "levelFiled";
inline constexpr char LEVEL_CLEAR[] = "levelClear";
inline constexpr char LEVEL_3_STARS_COMPLETE[] = "level3StarsComplete";
inline constexpr char DESTOROY_MONSTER_3STARS[] = "DESTOROY_MONSTER_3STARS";
// The endless run: its progress ends, a lawn tile more is cut.
inline constexpr char CLEAR_DYNAMIC_LEVEL_PROGRESS[] = "clear_dynamic_level_progress";
inline constexpr char ADD_GRASS_DYNAMIC_LEVEL[] = "add_grass_dynamic_level";
}  // namespace GameEvents
