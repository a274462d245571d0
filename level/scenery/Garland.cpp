/*
 * Runs a single light along the lamps in a routine that lives from enabling to disabling, starting
 * at a random lamp.
 */
#include "level/scenery/Garland.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

void Garland::OnEnable() {
  if (lamps.empty()) return;
  routine_ = StartRoutine(Run(engine::Random::Range(0, static_cast<int>(lamps.size()))));
}

void Garland::OnDisable() {
  // Without this stop, enabling the garland again could leave two routines switching the same
  // lamps.
  if (routine_) StopRoutine(routine_);
  routine_ = {};
}

engine::Routine Garland::Run(int first) {
  for (int current = first; gameObject()->activeInHierarchy();
       current = (current + 1) % static_cast<int>(lamps.size())) {
    for (engine::GameObject* lamp : lamps) lamp->SetActive(false);
    lamps[current]->SetActive(true);
    co_await engine::WaitForSeconds(DELAY);
  }
}
