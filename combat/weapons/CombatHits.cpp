/*
 * Turns a touch into an effect by asking the object for one component and calling it, so shots and
 * blasts need not know the monster, obstacle, bush or dung types. Nothing is kept between calls,
 * and the caller picks the helper, as ExplosionWave does by tag.
 */
#include "combat/weapons/CombatHits.h"

#include "combat/animals/BushDefector.h"
#include "combat/animals/ShitAnimal.h"
#include "engine/core/GameObject.h"
#include "level/grid/DestructibleStaticObj.h"
#include "level/grid/IRival.h"

void CombatHits::HurtMonster(engine::GameObject& monster, int8_t damage, bool fromGunRival) {
  if (auto* r = monster.GetComponent<IRival>()) r->Damage(damage, fromGunRival);
}

void CombatHits::TurnBack(engine::GameObject& monster) {
  if (auto* r = monster.GetComponent<IRival>()) r->goToLastPoint();
}

void CombatHits::HurtDestructible(engine::GameObject& obstacle, int8_t damage) {
  if (auto* d = obstacle.GetComponent<DestructibleStaticObj>()) d->Damage(damage);
}

void CombatHits::MakeBushLaugh(engine::GameObject& bush) {
  if (auto* b = bush.GetComponent<BushDefector>()) b->ToHaveAGoodLaugh();
}

void CombatHits::BurstDung(engine::GameObject& dung) {
  if (auto* d = dung.GetComponent<ShitAnimal>()) d->ActivateShockWave();
}
