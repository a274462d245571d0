/*
 * Switches the garland on or off as a whole at Awake, then lights its packs in turn through a
 * routine that starts on enabling and stops on disabling.
 */
#include "level/scenery/GarlandAroundWorld.h"

#include "engine/core/GameObject.h"
#include "level/scenery/ChristmasObject.h"
#include "level/scenery/LampsPackForGarland.h"

void GarlandAroundWorld::Awake() { gameObject()->SetActive(ChristmasObject::Enable); }

void GarlandAroundWorld::OnEnable() {
  // Run takes the remainder by the number of packs, so an empty list must not start it.
  if (!lamps.empty()) routine_ = StartRoutine(Run());
}

void GarlandAroundWorld::OnDisable() {
  if (routine_) StopRoutine(routine_);
  routine_ = {};
}

engine::Routine GarlandAroundWorld::Run() {
  for (size_t current = 0; gameObject()->activeInHierarchy(); current = (current + 1) % lamps.size()) {
    for (LampsPackForGarland* pack : lamps) pack->Disable();
    lamps[current]->Enable();
    co_await engine::WaitForSeconds(DELAY);
  }
}
