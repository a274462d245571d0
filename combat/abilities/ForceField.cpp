/*
 * Ties the one-hit shell to its start event: it subscribes and hides in Awake, and the event then
 * raises it through the base class.
 */
#include "combat/abilities/ForceField.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/EventManager.h"

namespace Powerups {

void ForceField::Awake() {
  if (!filedCollider) filedCollider = GetComponent<engine::Collider>();
  EventManager::AddEventListener(ACTIVATE, {this, &ForceField::ActivateForceField});
  gameObject()->SetActive(false);
}

void ForceField::OnDestroy() { EventManager::RemoveEventListener(ACTIVATE, {this, &ForceField::ActivateForceField}); }

void ForceField::ActivateForceField() {
  // Still true while a broken field fades, so an event in that time is ignored.
  if (activeState) return;
  Raise();
}

void ForceField::DestroyForceField() {
  if (startDestroyed) return;
  Break();
}

}  // namespace Powerups
