/*
 * Sets off the mower's shock wave and deals its damage. Init finds the blast, subscribes to the
 * activation event and hides the blast. Each event then moves the blast to the mower and shows it,
 * and the trigger callback sorts what it meets by tag.
 */
#include "combat/weapons/ExplosionWave.h"

#include "combat/weapons/CombatHits.h"
#include "combat/weapons/Shockwave.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "level/flow/CameraController.h"
#include "level/mower/Turfer.h"

namespace GEL = GameElementsList;

namespace Powerups {

void ExplosionWave::Init() {
  // Keeps a repeated call from adding a second listener; OnDestroy reads the same flag to know
  // whether there is one to remove.
  if (inited_) return;
  inited_ = true;
  if (!shockwave) shockwave = GetComponentInParent<Shockwave>();
  EventManager::AddEventListener(ACTIVATE, {this, &ExplosionWave::ActivateExplosion});
  if (shockwave) shockwave->gameObject()->SetActive(false);
}

void ExplosionWave::OnDestroy() {
  if (inited_) EventManager::RemoveEventListener(ACTIVATE, {this, &ExplosionWave::ActivateExplosion});
}

void ExplosionWave::ActivateExplosion() {
  if (!shockwave) return;
  engine::GameObject* blast = shockwave->gameObject();
  // Switched off first, so that the activation below is a fresh enable even if the last blast is
  // still active.
  blast->SetActive(false);
  blast->transform().setPosition(Turfer::GetPosition());
  blast->SetActive(true);
  EventManager::DispatchEvent(GameControllers::CameraController::SHAKE_BOSS_MONGRASS);
}

void ExplosionWave::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject& g = *other.gameObject();
  const std::string& tag = g.tag();
  if (tag == GEL::RIVAL)
    CombatHits::HurtMonster(g, damage, false);
  else if (tag == GEL::DESCTRUCTIBLE_STATIC_OBJECT || tag == GEL::DESCTRUCTIBLE_DYNAMICAL_OBJECT)
    CombatHits::HurtDestructible(g, damage);
  else if (tag == GEL::NOT_DESCTRUCTIBLE_DYNAMICAL_OBJECT)
    CombatHits::MakeBushLaugh(g);
}

}  // namespace Powerups
