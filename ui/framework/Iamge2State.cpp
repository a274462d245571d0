/*
 * Switches looks by activating one object and deactivating the other; either may be null, and the
 * flag changes regardless.
 */
#include "ui/framework/Iamge2State.h"

#include "engine/core/GameObject.h"

// An enableState under a hidden parent counts as disabled.
void Iamge2State::Awake() { enabledState = enableState && enableState->activeInHierarchy(); }

void Iamge2State::Enable() {
  enabledState = true;
  if (enableState) enableState->SetActive(true);
  if (disableState) disableState->SetActive(false);
}

void Iamge2State::Disable() {
  enabledState = false;
  if (enableState) enableState->SetActive(false);
  if (disableState) disableState->SetActive(true);
}
