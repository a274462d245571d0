#include "combat/abilities/Kinds.h"

#include "combat/abilities/AbilityLooks.h"
#include "combat/abilities/ForceField.h"
#include "combat/abilities/ForceFieldBlue.h"
#include "engine/resources/Resources.h"

void RegisterAbilityKinds() {
  engine::Resources::RegisterPrefab(Powerups::ForceField::TEMPLATE, AbilityLooks::BuildForceField);
  engine::Resources::RegisterPrefab(Powerups::ForceFieldBlue::TEMPLATE, AbilityLooks::BuildForceFieldBlue);
}
