/*
 * Puts a volley of bullets between two runs of the random runner. The override stores the wanted
 * changeVector, the animator's "Shot" event (or a direct call when there is no animator) fires,
 * and ContinueMoving then starts the run. Init must come first, since Shot uses the bullet
 * template and the event handler set there.
 */
#include "combat/monsters/CrazyRivalWalkingBoss.h"

#include "combat/hazards/Bullet.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"

void CrazyRivalWalkingBoss::Init() {
  if (!bulletExample) bulletExample = &Bullet::Template(Bullet::BULLET_CRAZY_MONSTER_BOSS);
  for (size_t i = 0; i < VECTOR_SHOTS.size(); ++i)
    if (engine::GameObject* b = pool.createObject(*bulletExample))
      if (auto* pooled = b->GetComponent<ObjectAddedInPool>()) pooled->destroy();
  if (animator) {
    animator->SetEventHandler("Shot", std::function<void()>([this] { Shot(); }));
    // The boss goes on by the timer in ContinueMoving, so the end of the clip needs no action.
    animator->SetEventHandler("CompleteAnimation", std::function<void()>([] {}));
  }
}

void CrazyRivalWalkingBoss::selectNextPointAndGo(bool change) {
  if (firstPoint) {
    firstPoint = false;
    CrazyRivalWalking::selectNextPointAndGo(change);
    return;
  }
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  changeVector = change;
  if (animator)
    animator->SetTrigger("Shot");
  else
    Shot();
}

void CrazyRivalWalkingBoss::Shot() {
  if (landingSound) {
    landingSound->SetActive(false);
    landingSound->SetActive(true);
  }
  for (const glm::vec3& v : VECTOR_SHOTS) {
    engine::GameObject* g = pool.createObject(*bulletExample);
    Bullet* b = g ? g->GetComponent<Bullet>() : nullptr;
    if (!b) continue;
    b->Init(transform(), v, speedBullets);
    b->Activate();
  }
  ++volleys;
  StartRoutine(ContinueMoving());
}

engine::Routine CrazyRivalWalkingBoss::ContinueMoving() {
  co_await engine::WaitForSeconds(0.5);
  if (animator) animator->SetTrigger("Default");
  // Calls the base version by name; the override would fire again instead of running.
  CrazyRivalWalking::selectNextPointAndGo(changeVector);
}
