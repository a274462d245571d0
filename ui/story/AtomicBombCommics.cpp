/*
 * Waits `delayToDetonate` real seconds after Start, unaffected by scaled game time, and then
 * dispatches `Rival::ATOMIC_BOMB_BOOM` once.
 */
#include "ui/story/AtomicBombCommics.h"

#include "combat/monsters/Rival.h"
#include "foundation/EventManager.h"

void AtomicBombCommics::Start() { StartRoutine(Detonate(this)); }

engine::Routine AtomicBombCommics::Detonate(AtomicBombCommics* self) {
  co_await engine::WaitRealSeconds(self->delayToDetonate);
  EventManager::DispatchEvent(Rival::ATOMIC_BOMB_BOOM);
}
