/*
 * Activates one of two objects and deactivates the other, starting in the unlit state.
 */
#include "level/scenery/LampForGarland.h"

#include "engine/core/GameObject.h"

void LampForGarland::Awake() { SetState(false); }

void LampForGarland::SetState(bool enable) {
  if (enableLamp) enableLamp->SetActive(enable);
  if (disableLamp) disableLamp->SetActive(!enable);
}
