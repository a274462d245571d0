/*
 * Runs a blast as one routine, started whenever the object is enabled: collider and effect go on
 * together, the collider goes off first and the effect later, then the callback runs. Awake turns
 * both off, so that they wait for the routine.
 */
#include "combat/weapons/Shockwave.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/EventManager.h"
#include "level/flow/CameraController.h"

void Shockwave::Awake() {
  if (!shockwaveFX)
    if (engine::Transform* t = transform().Find(FX_NAME)) shockwaveFX = t->gameObject();
  if (!collider) collider = GetComponent<engine::Collider>();
  if (engine::GameObject* fx = shockwaveFX.get()) fx->SetActive(false);
  if (engine::Collider* c = collider.get()) c->setEnabled(false);
}

void Shockwave::OnEnable() { StartRoutine(Blast()); }

engine::Routine Shockwave::Blast() {
  if (ShakeCamera) EventManager::DispatchEvent(GameControllers::CameraController::SHAKE_BOSS_MONGRASS);
  if (engine::Collider* c = collider.get()) c->setEnabled(true);
  if (engine::GameObject* fx = shockwaveFX.get()) fx->SetActive(true);
  activeShockwave = true;
  co_await engine::WaitForSeconds(LIVE_SECONDS);
  // From here only the look remains: the trigger ends at 1.5 s, the effect at 4 s.
  if (engine::Collider* c = collider.get()) c->setEnabled(false);
  co_await engine::WaitForSeconds(FADE_SECONDS);
  if (engine::GameObject* fx = shockwaveFX.get()) fx->SetActive(false);
  activeShockwave = false;
  if (completeListeners) completeListeners();
}
