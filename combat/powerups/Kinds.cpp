/*
 * Registers with the level loader a builder that puts a pickup box on its cell with the kind named
 * in the layout.
 */
#include "combat/powerups/Kinds.h"

#include "combat/powerups/Powerup.h"
#include "combat/powerups/PowerupContainer.h"
#include "combat/powerups/PowerupLooks.h"
#include "engine/core/GameObject.h"
#include "level/layout/LevelFile.h"
#include "level/layout/LevelLoader.h"

void RegisterPowerupKinds() {
  if (LevelLoader::HasObjectKind("PowerupContainer")) return;
  LevelLoader::RegisterObjectKind("PowerupContainer", [](engine::GameObject& g, const LevelObject& o) {
    const Modules::Point p = o.Point("at");
    g.transform().setPosition(glm::vec3(static_cast<float>(p.x), 0, static_cast<float>(p.z)));
    // An unknown name gives the kind None. placedByLayout makes the box register itself in Start,
    // without a countdown.
    PowerupLooks::BuildBoxOn(g, Powerups::Powerup::FromName(o.String("typePowerup")))->placedByLayout = true;
  });
}
