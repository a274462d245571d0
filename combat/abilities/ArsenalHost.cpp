/*
 * Fits out the mower once at the start; when Attach gives no ability, neither the drone nor the
 * button is built.
 */
#include "combat/abilities/ArsenalHost.h"

#include "combat/abilities/ButtonAdditionalOpportunity.h"
#include "combat/abilities/TurferAddiotionalSettings.h"
#include "combat/weapons/Drone.h"
#include "engine/core/GameObject.h"

void ArsenalHost::Start() {
  TurferAddiotionalSettings* ability = TurferAddiotionalSettings::Attach();
  if (!ability) return;
  Drone::Build(*ability->gameObject());
  ButtonAdditionalOpportunity::Build(canvas);
}
