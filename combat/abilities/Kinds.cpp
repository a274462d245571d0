#include "combat/abilities/Kinds.h"

#include "combat/abilities/AbilityLooks.h"
#include "combat/abilities/ForceField.h"
#include "combat/abilities/ButtonActivateBomb.h"
#include "combat/abilities/ForceFieldBlue.h"
#include "engine/resources/Resources.h"
#include "level/layout/LevelLoader.h"

void RegisterAbilityKinds() {
  engine::Resources::RegisterPrefab(Powerups::ForceField::TEMPLATE, AbilityLooks::BuildForceField);
  engine::Resources::RegisterPrefab(Powerups::ForceFieldBlue::TEMPLATE, AbilityLooks::BuildForceFieldBlue);
  // The object itself, named after its kind, is the ask for the bomb mode's toggle.
  if (!LevelLoader::HasObjectKind(ButtonActivateBomb::WANTED))
    LevelLoader::RegisterObjectKind(ButtonActivateBomb::WANTED, [](engine::GameObject&, const LevelObject&) {});
}
