/*
 * Turns a touch by the mower or a pushed box into a single call of the firework box's Fire.
 */
#include "level/scenery/FireworActivator.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/GameElementsList.h"
#include "level/scenery/Fireworkbox.h"

void FireworActivator::OnTriggerEnter(engine::Collider& other) {
  const engine::GameObject* g = other.gameObject();
  if (!g->CompareTag(GameElementsList::TURFER) && !g->name().starts_with("Box")) return;
  if (Fireworkbox* box = fireworkBox.get()) box->Fire();
  // Deactivates the whole object, even if the box is already gone, so a plate that should stay
  // visible must be another object.
  gameObject()->SetActive(false);
}
