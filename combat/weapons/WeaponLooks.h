#pragma once

namespace engine {
class GameObject;
}

// The drone and its shots, built from primitives.
namespace WeaponLooks {

enum class Shot { Plain, Green, ForceWave, Powerball };

// A small hover drone: a round body, four arms with spinning rotor discs, a gun under it.
engine::GameObject* BuildDrone(engine::GameObject* parent);
// A hidden shot template with its body, burst, trigger and body physics; the power ball's
// template carries a plain child template.
engine::GameObject* BuildShotTemplate(Shot kind, engine::GameObject* parent);

}  // namespace WeaponLooks
