#pragma once
#include "combat/abilities/AirAttackController.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class LightningAirAttack;

// The strikes, built from primitives: a rocket with a red nose, a glowing rock, blue or red
// lightning; each lands with a blast of reach 2 that deals 10.
namespace AirStrikeLooks {

static constexpr float REACH = 2;

// Hidden, as the strikes wait for the attack.
engine::GameObject* Build(AirAttackController::TypeAirattack type, engine::Transform* parent);
// A lightning strike whose bolt runs from its start point to its end point (both its children).
LightningAirAttack* BuildLightning(bool red, engine::Transform* parent);

}  // namespace AirStrikeLooks
