#pragma once

namespace engine {
class GameObject;
}

// A pit in the lawn (cell kind "Fall"): a dark recess in a rim of earth with a small trigger at
// its centre. It never registers with the grid; the mower drops into it (Turfer::fallIntoPit).
namespace Pit {

inline constexpr float TRIGGER_SIZE = 0.1f;

void BuildCell(engine::GameObject& cell);

}  // namespace Pit
