/*
 * Assembles the combat helpers of a level scene: each controller gets a new game object of its
 * own, and the on-screen parts are built on the given canvas. The order matters where one part is
 * handed to another: the slow-motion label goes into its controller, and the bomb controller into
 * its button.
 */
#include "combat/powerups/Arsenal.h"

#include "combat/abilities/AirAttackController.h"
#include "combat/abilities/ArsenalHost.h"
#include "combat/abilities/BombController.h"
#include "combat/abilities/ButtonActivateBomb.h"
#include "combat/powerups/ButtonAdditionalPowerup.h"
#include "combat/powerups/FreezeTimeController.h"
#include "combat/powerups/FreezeTimeGUI.h"
#include "combat/powerups/PowerupManager.h"
#include "combat/powerups/PowerupsController.h"
#include "engine/core/GameObject.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/TimeController.h"

void BuildArsenal(engine::GameObject* canvas, TimeController* timer) {
  // The fields are filled through the raw pointer first; the unique_ptr below then passes
  // ownership to the new object.
  auto* freeze = new FreezeTimeController();
  freeze->freezeTimeGUI = {FreezeTimeGUI::Build(canvas)};
  freeze->timeController = timer;
  engine::GameObject::Create("FreezeTimeController")->AddComponent(std::unique_ptr<engine::Component>(freeze));
  // The fuel controller applies a learned battery itself at the level's start.
  NeighbourState::batteryPowerupAvailable = [] {
    // Available is asked on each call rather than once while the level is built.
    return Powerups::PowerupsController::Available(Powerups::PowerupsData::TypePowerup::Battery);
  };
  Powerups::ButtonAdditionalPowerup::BuildAll(canvas);
  engine::GameObject::Create("PowerupManager")->AddComponent<Powerups::PowerupManager>();
  // Before the ability's first frame, which hands it the mower's kind.
  engine::GameObject::Create("AirAttackController")->AddComponent<AirAttackController>();
  auto* bombs = engine::GameObject::Create("BombController")->AddComponent<BombController>();
  ButtonActivateBomb::Build(canvas, bombs);
  engine::GameObject::Create("ArsenalHost")->AddComponent<ArsenalHost>()->canvas = canvas;
}
