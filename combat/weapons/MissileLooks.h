#pragma once
#include "combat/weapons/MissileBattery.h"

class StandartMissile;

// The missiles, built from primitives: a white body with a red nose and fins and a smoke trail;
// fireworks glow in bright colours and leave sparks.
namespace MissileLooks {

// A hidden missile of the kind at the scene's root (the `index` picks a firework's colour).
StandartMissile* Build(MissileBattery::Kind kind, int index);

}  // namespace MissileLooks
