/*
 * Holds the event texts shared by senders and listeners; MoveControllerTurf.h repeats the four
 * rotate texts as literals, so both must change together.
 */
#pragma once

// Names of the movement events.
namespace MoveControllerEvents {
inline constexpr char UPDATE_VELOCITY[] = "update_velocity";
inline constexpr char STOP[] = "stop_move";
inline constexpr char START_MOVE[] = "start_move";
inline constexpr char ROTATE_LEFT[] = "rotateLeft";
inline constexpr char ROTATE_RIGHT[] = "rotateRight";
inline constexpr char ROTATE_UP[] = "rotateUp";
inline constexpr char ROTATE_BOTTOM[] = "rotateBottom";
}  // namespace MoveControllerEvents
