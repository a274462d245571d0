/*
 * Alternates pecking and walking in an endless chain: animate starts one routine and flips isPeck,
 * and each routine calls animate again when it is done. The start event sets the chain going. The
 * pecking animator is enabled only during a peck.
 */
#include "combat/animals/Chicken.h"

#include "combat/walkers/AnimalAnimator.h"
#include "combat/walkers/GoingUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"

void Chicken::Awake() {
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &Chicken::animate});
  listening_ = true;
  if (chickenBody) {
    // The rest pose is saved for Peck, which puts it back after each peck.
    defaultPosBody = chickenBody->localPosition();
    defaultRotFoots = chickenBody->localRotation();
  }
  animator = GetComponentInChildren<engine::Animator>(true);
  if (animator) animator->setEnabled(false);
  goingUtil = gameObject()->AddComponent<GoingUtil>();
  isPeck = engine::Random::Range(0, 2) == 0;
  if (pointsWay.empty()) engine::Log::Warning(name() + ": has no way points, so it only pecks");
}

void Chicken::OnDestroy() {
  if (listening_) EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &Chicken::animate});
}

float Chicken::delayToAnim() const { return engine::Random::Range(minDelayToAnim, maxDelayToAnim); }

void Chicken::animate() {
  // The event is needed only once; if the listener stayed, a second start event would run another
  // chain beside the first.
  if (listening_) {
    EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &Chicken::animate});
    listening_ = false;
  }
  // An inactive chicken starts no new routine, which ends the chain.
  if (!gameObject()->activeInHierarchy()) return;
  if (isPeck || pointsWay.empty())
    StartRoutine(Peck());
  else
    StartRoutine(Walk());
  isPeck = !isPeck;
}

engine::Routine Chicken::Peck() {
  pecking_ = true;
  if (animator) animator->setEnabled(true);
  co_await engine::WaitForSeconds(delayToAnim());
  if (animator) animator->setEnabled(false);
  // The animator can be switched off in the middle of a peck, so the body is returned to its rest
  // pose by hand.
  if (chickenBody) {
    chickenBody->setLocalPosition(defaultPosBody);
    chickenBody->setLocalRotation(defaultRotFoots);
  }
  pecking_ = false;
  animate();
}

engine::Routine Chicken::Walk() {
  if (goingAnim) goingAnim->startAnimate();
  const glm::vec3 to = pointsWay[static_cast<size_t>(indexWay)];
  // With 3 points the index runs 0, 1, 2, 0. The list cannot be empty here, since animate sends
  // such a chicken to Peck.
  indexWay = (indexWay + 1) % static_cast<int>(pointsWay.size());
  const float time = goingUtil->Move(transform(), to, velocity, false, {});
  co_await engine::WaitForSeconds(time);
  if (goingAnim) goingAnim->stopAnimate();
  // The hop gets one animation time to finish before its pose is reset below.
  co_await engine::WaitForSeconds(goingAnim ? goingAnim->timeAnimation() : 0.5f);
  if (goingAnim) {
    goingAnim->transform().setLocalRotation(glm::quat(1, 0, 0, 0));
    goingAnim->transform().setLocalPosition(glm::vec3(0));
  }
  animate();
}
