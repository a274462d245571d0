#pragma once
#include "combat/powerups/Powerup.h"

namespace engine {
class GameObject;
}
namespace Powerups {
class PowerupContainer;
}

// The pickup boxes, built from primitives: a steel-banded crate with a glowing icon on its lid,
// the countdown and the "new" tag over it, a halo under it.
namespace PowerupLooks {

// A fresh box of the kind at the origin (not yet counting: the caller places it and calls Init).
Powerups::PowerupContainer* BuildBox(Powerups::Powerup::TypePowerup type, engine::GameObject* parent = nullptr);
// The same on an object the caller made.
Powerups::PowerupContainer* BuildBoxOn(engine::GameObject& box, Powerups::Powerup::TypePowerup type);

}  // namespace PowerupLooks
