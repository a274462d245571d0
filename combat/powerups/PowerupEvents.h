/*
 * String keys for powerup events, shared so that both ends of an event spell it the same way;
 * PowerupsController dispatches two of them, the blue field and the wave explosion.
 */
#pragma once

namespace Powerups::PowerupEvents {

inline constexpr char ACTIVATE_FORCE_FIELD[] = "ACTIVATE_FORCE_FIELD";
inline constexpr char ACTIVATE_FORCE_FIELD_BLUE[] = "ACTIVATE_FORCE_FIELD_BLUE";
inline constexpr char ACTIVATE_BOMB_DETONATE[] = "ACTIVATE_BOMB_DETONATE";
inline constexpr char ACTIVATE_EXPLOSION_WITH_WAVE[] = "ACTIVATE_EXPLOSION_WITH_WAVE";
// The five gun values carry a POWERUP_ prefix that their constant names leave out.
inline constexpr char GUN_NORMAL[] = "POWERUP_GUN_NORMAL";
inline constexpr char GUN_THREE_SHOOTS[] = "POWERUP_GUN_THREE_SHOOTS";
inline constexpr char GUN_THREE_DIFFERENT_VECTORS[] = "POWERUP_GUN_THREE_DIFFERENT_VECTORS";
inline constexpr char GUN_POWERBALL[] = "POWERUP_GUN_POWERBALL";
inline constexpr char GUN_FORCE_FIELD[] = "POWERUP_GUN_FORCE_FIELD";
inline constexpr char USE_BOMB_DETONATE[] = "USE_BOMB_DETONATE";

}  // namespace Powerups::PowerupEvents
