/*
 * Takes one blast cell from showing to harmless: OnEnable decides whether it burns and opens its
 * box for a moment, and OnTriggerEnter picks the harm by the tag of what it touches. A blocked
 * cell clears enableState on its childs, so a child shown later hides itself at once, while one
 * already shown stays visible but hurts nothing.
 */
#include "combat/abilities/ExplosionWavePart.h"

#include <cmath>

#include "combat/weapons/CombatHits.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "foundation/GameElementsList.h"
#include "level/grid/LevelDataController.h"
#include "level/mower/Turfer.h"

namespace GEL = GameElementsList;

void ExplosionWavePart::Awake() {
  if (!boxCollider) boxCollider = GetComponent<engine::BoxCollider>();
}

void ExplosionWavePart::OnEnable() {
  gameObject()->setTag(GEL::EXPLOSION);
  if (!enableState) {
    gameObject()->SetActive(false);
    if (boxCollider) boxCollider->setEnabled(false);
    return;
  }
  if (LevelDataController::IsOutField(Point())) {
    DisableExplode();
    return;
  }
  if (boxCollider) boxCollider->setEnabled(true);
  StartRoutine(HurtBriefly());
}

engine::Routine ExplosionWavePart::HurtBriefly() {
  co_await engine::WaitForSeconds(HURT_SECONDS);
  // Only the box goes off; the object stays shown.
  if (boxCollider) boxCollider->setEnabled(false);
}

void ExplosionWavePart::OnTriggerEnter(engine::Collider& other) {
  if (!enableState) return;
  engine::GameObject& g = *other.gameObject();
  const std::string& tag = g.tag();
  if (tag == GEL::TURFER) {
    if (Turfer* mower = g.GetComponent<Turfer>()) mower->crash(energyDamage);
  } else if (tag == GEL::RIVAL) {
    CombatHits::HurtMonster(g, damage, false);
  } else if (tag == GEL::DESCTRUCTIBLE_STATIC_OBJECT || tag == GEL::DESCTRUCTIBLE_DYNAMICAL_OBJECT) {
    CombatHits::HurtDestructible(g, damage);
  } else if (tag == GEL::NOT_DESCTRUCTIBLE_DYNAMICAL_OBJECT) {
    CombatHits::MakeBushLaugh(g);
  } else if (tag == GEL::BORDER_ELEMENT || tag == GEL::TREE || tag == GEL::HEDGE) {
    DisableExplode();
  }
}

// Reaches the parts in childs but not their own childs, so the list must hold the whole rest of
// the ray. Nothing here turns enableState back on.
void ExplosionWavePart::DisableExplode() {
  gameObject()->SetActive(false);
  enableState = false;
  if (additionalTrail) additionalTrail->setEmit(false);
  for (ExplosionWavePart* c : childs)
    if (c) c->enableState = false;
}

Modules::Point ExplosionWavePart::GetVectorImpulse() {
  const engine::Transform* centre = transform().parent();
  glm::vec3 d = transform().position() - (centre ? centre->position() : glm::vec3(0));
  d.y = 0;
  const float len = std::sqrt(d.x * d.x + d.z * d.z);
  // An offset of (2, 0, 0) becomes (1, 0, 0). A part right on the centre keeps a zero vector and
  // avoids a division by zero.
  if (len > 0) d /= len;
  return Modules::Point::GetPoint(d);
}
