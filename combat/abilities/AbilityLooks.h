#pragma once

namespace engine {
class GameObject;
}

// How the blasts and shields look: flame segments, the two force fields and the shock wave's
// ring, built from primitives; each template builder fills a new object with its components.
namespace AbilityLooks {

// A flickering orange flame cube on the cell with embers rising.
void Flame(engine::GameObject& owner);
// "Powerups/ForceField": a red glassy shell round the mower.
void BuildForceField(engine::GameObject& g);
// "Powerups/ForceFieldBlue": a blue shell with a rim that widens, its seconds over it.
void BuildForceFieldBlue(engine::GameObject& g);
// "Powerups/ShockwaveTurfer": a widening ring of light along the ground and its trigger.
void BuildShockwaveTurfer(engine::GameObject& g);

}  // namespace AbilityLooks
