/*
 * Links the shock wave's template key to the function that builds it.
 */
#include "combat/weapons/Kinds.h"

#include "combat/abilities/AbilityLooks.h"
#include "combat/weapons/ExplosionWave.h"
#include "engine/resources/Resources.h"

void RegisterWeaponKinds() {
  engine::Resources::RegisterPrefab(Powerups::ExplosionWave::TEMPLATE, AbilityLooks::BuildShockwaveTurfer);
}
