/*
 * Adds a component to a ring blast that turns trigger entries into effects: the tag of what enters
 * picks a monster hit, a breakable hit or the bush's laugh, and other tags do nothing. Entries
 * outside the play state are dropped.
 */
#include "combat/weapons/MissileBlast.h"

#include "combat/weapons/CombatHits.h"
#include "combat/weapons/Shockwave.h"
#include "combat/weapons/ShockwaveRing.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/GameElementsList.h"
#include "level/flow/Game.h"

Shockwave* MissileBlast::Create(engine::Transform* parent, float reach, int8_t damage) {
  Shockwave* blast = ShockwaveRing::Create(parent, reach);
  // The blast comes back still inactive, so this damage is in place before its trigger goes live.
  blast->gameObject()->AddComponent<MissileBlast>()->damage = damage;
  return blast;
}

void MissileBlast::OnTriggerEnter(engine::Collider& other) {
  if (!Game::PlayState()) return;
  engine::GameObject& g = *other.gameObject();
  const std::string& tag = g.tag();
  if (tag == GameElementsList::RIVAL) {
    if (g.activeInHierarchy()) CombatHits::HurtMonster(g, damage, false);
  } else if (tag == GameElementsList::DESCTRUCTIBLE_STATIC_OBJECT || tag == GameElementsList::DESCTRUCTIBLE_DYNAMICAL_OBJECT) {
    CombatHits::HurtDestructible(g, damage);
  } else if (tag == GameElementsList::NOT_DESCTRUCTIBLE_DYNAMICAL_OBJECT) {
    CombatHits::MakeBushLaugh(g);
  }
}
