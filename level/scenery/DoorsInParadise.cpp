/*
 * Waits for LEVEL_CLEAR on the event bus and then enables the animator, which plays the opening.
 */
#include "level/scenery/DoorsInParadise.h"

#include "engine/render/Animator.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"

void DoorsInParadise::Awake() {
  EventManager::AddEventListener(GameEvents::LEVEL_CLEAR,
                                 Utils::Delegates::Callback(this, &DoorsInParadise::openDoors));
}

// Names the same object and method as Awake did; without this the bus would keep a callback to a
// destroyed component.
void DoorsInParadise::OnDestroy() {
  EventManager::RemoveEventListener(GameEvents::LEVEL_CLEAR,
                                    Utils::Delegates::Callback(this, &DoorsInParadise::openDoors));
}

void DoorsInParadise::openDoors() {
  if (anim) anim->setEnabled(true);
}
