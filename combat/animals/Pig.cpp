/*
 * Runs a chain of random actions in which the end of one action leads back to livenUp, which picks
 * the next. Bathing and jumping hand livenUp to the animation as its callback, while the trot
 * waits out its own times and calls it directly. Awake has to find the animations first, because
 * the choice is made only among actions the pig can perform. The chain stops when the pig is
 * inactive or has nothing to do.
 */
#include "combat/animals/Pig.h"

#include <vector>

#include "combat/walkers/AnimalAnimator.h"
#include "combat/walkers/AnimationAnimalAround.h"
#include "combat/walkers/GoingUtil.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "level/mower/SpEffectGrassCut.h"

namespace {
enum Action { Bathe = 0, Jump = 1, Trot = 2 };
}

void Pig::Awake() {
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &Pig::livenUp});
  listening_ = true;
  goingUtil = gameObject()->AddComponent<GoingUtil>();
  // The first animation of each type wins, and one assigned beforehand is kept.
  for (AnimationAnimalAround* a : gameObject()->GetComponentsInChildren<AnimationAnimalAround>(true)) {
    if (a->typeAnim == AnimationAnimalAround::TypeAnimtions::Jump && !jumpAnim) jumpAnim = a;
    if (a->typeAnim == AnimationAnimalAround::TypeAnimtions::Wiggle && !bathingAnim) bathingAnim = a;
  }
  goingAnim = GetComponentInChildren<AnimalAnimator>(true);
  if (!jumpAnim) engine::Log::Warning(name() + ": has no jump animation, so it never jumps");
  if (!bathingAnim) engine::Log::Warning(name() + ": has no bathing animation, so it never bathes");
}

void Pig::OnDestroy() {
  if (listening_) EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &Pig::livenUp});
}

float Pig::delayToAnim() const { return engine::Random::Range(minDelayToAnim, maxDelayToAnim); }

void Pig::livenUp() {
  // The first call drops the listener, since from here on the chain keeps itself going; a second
  // start event would otherwise run another chain beside it.
  if (listening_) {
    EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &Pig::livenUp});
    listening_ = false;
  }
  if (!gameObject()->activeInHierarchy()) return;
  std::vector<Action> can;
  if (bathingAnim) can.push_back(Bathe);
  if (jumpAnim) can.push_back(Jump);
  if (!pointsWay.empty()) can.push_back(Trot);
  if (can.empty()) return;  // nothing it can do: it stands
  // The upper bound is excluded, so the index stays inside the list: with only Jump and Trot
  // present it is 0 or 1, and 1 gives Trot.
  switch (can[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(can.size())))]) {
    case Bathe: bathing(); break;
    case Jump: jump(); break;
    case Trot: StartRoutine(Walk()); break;
  }
}

void Pig::bathing() { playAnim(bathingAnim, minNumBathing, maxNumBathing); }
void Pig::jump() { playAnim(jumpAnim, minNumJump, maxNumJump); }

void Pig::playAnim(AnimationAnimalAround* animator, int minNumCycle, int maxNumCycle) {
  if (!animator) return;
  // Drawn once, because the animation and the dust timer must agree: 5 cycles of 2 s keep the dust
  // for 10 s.
  const int cycles = engine::Random::Range(minNumCycle, maxNumCycle);
  animator->startAnimate(cycles, {this, &Pig::livenUp}, delayToAnim());
  if (spEffect) spEffect->push();
  StartRoutine(DustFor(static_cast<float>(cycles) * animator->timeAnimation()));
}

engine::Routine Pig::DustFor(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  disableSpecialEffect();
}

void Pig::disableSpecialEffect() {
  if (spEffect) spEffect->disable();
}

engine::Routine Pig::Walk() {
  if (spEffect) spEffect->push();
  if (goingAnim) goingAnim->startAnimate();
  // The list must not be empty, which livenUp checks before it starts this routine. The index
  // moves on before the trot, so three points are visited as 0, 1, 2, 0.
  const glm::vec3 to = pointsWay[static_cast<size_t>(indexWay)];
  indexWay = (indexWay + 1) % static_cast<int>(pointsWay.size());
  const float time = goingUtil->Move(transform(), to, velocity, false, {});
  co_await engine::WaitForSeconds(time);
  if (goingAnim) goingAnim->stopAnimate();
  co_await engine::WaitForSeconds((goingAnim ? goingAnim->timeAnimation() : 0.5f) + delayToAnim());
  disableSpecialEffect();
  livenUp();
}
