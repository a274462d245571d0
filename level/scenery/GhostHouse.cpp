/*
 * Holds the house still by disabling its animator; each START_GAME begins a delay that ends with
 * the animator enabled.
 */
#include "level/scenery/GhostHouse.h"

#include "engine/render/Animator.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/TimedCall.h"

// The listener stays for the scene's life, as the bus does.
void GhostHouse::Awake() {
  if (animator) animator->setEnabled(false);
  EventManager::AddEventListener(GameEvents::START_GAME, Utils::Delegates::Callback(this, &GhostHouse::PushScenarious));
}

// A new start of play does not cancel an earlier timer; the later one just enables the animator
// again.
void GhostHouse::PushScenarious() {
  StartRoutine(TimedCall(DELAY, Utils::Delegates::Callback(this, &GhostHouse::Wake)));
}

void GhostHouse::Wake() {
  if (animator) animator->setEnabled(true);
}
