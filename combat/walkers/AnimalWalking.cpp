/*
 * Walks an object round a ring of waypoints, one leg at a time. ChoosePoint moves the index and
 * sets goingPos, walk turns down a call while a leg is under way, and goGOGO hands the leg to
 * GoingUtil as a rigid-body move or a plain glide. A target in the walker's own cell makes no leg;
 * Correction waits a little and chooses again. The `going` flag also governs the voice, which
 * sounds only between legs.
 */
#include "combat/walkers/AnimalWalking.h"

#include <glm/geometric.hpp>

#include "combat/walkers/AnimalAnimator.h"
#include "combat/walkers/GoingUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/Point.h"
#include "foundation/VolumeManager.h"
#include "level/flow/Game.h"
#include "level/grid/IGoingObjects.h"

void AnimalWalking::Awake() {
  // Until a waypoint is chosen the walker's target is where it stands.
  goingPos = transform().position();
  // Moving by rigid body needs both the body and a grid element; if either is missing, the walker
  // falls back to gliding.
  if (walkWithRigibody) {
    rBody = GetComponent<engine::Rigidbody>();
    if (!rBody || !GetComponent<IGoingObjects>()) {
      engine::Log::Warning(name() + ": walks with a rigid body but has no body or grid element, so it glides");
      walkWithRigibody = false;
      rBody = nullptr;
    }
  }
  animalAnimator = GetComponentInChildren<AnimalAnimator>(true);
  if (!animalAnimator) engine::Log::Warning(name() + ": has no hop animator, so it walks without hopping");
  audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->setPlayOnAwake(false);
  audioSource->setLoop(false);
  goingUtil = GetComponent<GoingUtil>();
  if (!goingUtil) goingUtil = gameObject()->AddComponent<GoingUtil>();
  if (usedInGame) {
    EventManager::AddEventListener(GameEvents::START_GAME, {this, &AnimalWalking::OnStartGame});
    EventManager::AddEventListener(GameEvents::GAME_OVER, {this, &AnimalWalking::stopAnimal});
    // Remembered so that OnDestroy removes just the listeners that were added.
    listening_ = true;
  }
  Init();
}

void AnimalWalking::OnDestroy() {
  if (!listening_) return;
  EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &AnimalWalking::OnStartGame});
  EventManager::RemoveEventListener(GameEvents::GAME_OVER, {this, &AnimalWalking::stopAnimal});
}

void AnimalWalking::OnEnable() {
  Unstall();
  // Before its first start an in-game walker does nothing here and waits for the game; one used
  // elsewhere sets off at once.
  if (!started) {
    if (!usedInGame) startAnimal();
    return;
  }
  // A walker enabled again resumes towards the target it already had, without choosing a new one.
  if (Game::PlayState() || !usedInGame) {
    walk(false);
    if (animalAnimator) animalAnimator->startAnimate();
  }
}

void AnimalWalking::OnDisable() { stopOwnRoutines(); }

void AnimalWalking::stopOwnRoutines() {
  StopRoutine(voice_);
  StopRoutine(correction_);
  voice_ = correction_ = {};
}

// ---- choosing ----

void AnimalWalking::startAnimal() {
  Unstall();
  if (animalAnimator) animalAnimator->startAnimate();
  if (started)
    selectLastPointAndGo();
  else
    selectNextPointAndGo();
  // Set after the choice, so that ChoosePoint does not report a reached point for the very first
  // one.
  started = true;
  startVoice();
}

// Turns the walker round: after a backward step it goes to the next waypoint, otherwise to the
// previous one.
void AnimalWalking::goToLastPoint() {
  if (isBackStep)
    selectNextPointAndGo();
  else
    selectLastPointAndGo();
}

void AnimalWalking::selectNextPointAndGo() { ChoosePoint(false); }
void AnimalWalking::selectLastPointAndGo() { ChoosePoint(true); }

void AnimalWalking::ChoosePoint(bool backward) {
  const int n = static_cast<int>(pointsWalk.size());
  // With three waypoints, forward from index 2 wraps to 0 and backward from 0 wraps to 2. With
  // none, the index ends at 0 or -1 and the check below rejects both.
  if (backward) {
    --curPointWalk;
    if (curPointWalk < 0) curPointWalk = n - 1;
  } else {
    ++curPointWalk;
    if (curPointWalk >= n) curPointWalk = 0;
  }
  // No waypoint there: the walker stays where it is.
  if (curPointWalk < 0 || curPointWalk >= n) return;
  goingPos = pointsWalk[curPointWalk];
  // The listener runs when goingPos already holds the new target, but before the walk to it
  // begins.
  if (ListenerReachedPoint && started) ListenerReachedPoint();
  walk(backward);
}

void AnimalWalking::GoToCurrentPoint() {
  stopOwnRoutines();
  walk(false);
}

void AnimalWalking::AddReachedPoinListener(Utils::Delegates::Callback callback) {
  ListenerReachedPoint = Utils::Delegates::Combine(ListenerReachedPoint, callback);
}

// ---- legs ----

bool AnimalWalking::Stalled() {
  // Counts the choices since the last real leg that led nowhere. With 4 waypoints the first 4
  // pass, the 5th logs the warning, and later ones are refused silently. Without this limit, walk
  // and selectNextPointAndGo would call each other endlessly when all waypoints coincide.
  const size_t cycle = pointsWalk.size() > 1 ? pointsWalk.size() : 1;
  if (++choicesWithoutLeg_ <= cycle) return false;
  if (choicesWithoutLeg_ == cycle + 1)
    engine::Log::Warning(name() + ": every waypoint is where it stands, so it waits");
  return true;
}

void AnimalWalking::walk(bool backStep) {
  if (going || !gameObject() || !gameObject()->alive()) return;
  isBackStep = backStep;
  if (goingPos == transform().position()) {
    if (Stalled()) return;
    selectNextPointAndGo();
    return;
  }
  goGOGO();
}

void AnimalWalking::goGOGO() {
  // goingPos is kept during a pause, so continiueMoving can take up the same leg.
  if (_paused) return;
  if (Modules::Point::GetPoint(transform().position()) == Modules::Point::GetPoint(goingPos)) {
    if (Stalled()) return;
    // At most one correction is pending; a second would move the index twice.
    StopRoutine(correction_);
    correction_ = StartRoutine(Correction(isBackStep));
    return;
  }
  choicesWithoutLeg_ = 0;
  if (walkWithRigibody && rBody) {
    goingUtil->MoveWithRBody(rBody, goingPos, velocityWalk, this, randomVectorAlways, isBackStep, false);
  } else {
    goingUtil->Move(transform(), goingPos, velocityWalk, false, {this, &AnimalWalking::GlideArrived});
  }
}

engine::Routine AnimalWalking::Correction(bool backStep) {
  waitCorret.Reset();
  co_await waitCorret;
  // Cleared before choosing, because the choice can lead back into goGOGO, which stops whatever
  // correction_ holds and would then stop this very routine.
  correction_ = {};
  if (backStep)
    selectLastPointAndGo();
  else
    selectNextPointAndGo();
}

void AnimalWalking::continiueMoving() {
  _paused = false;
  Unstall();
  goGOGO();
}

// Leaves `started` set, so a later startAnimal heads for the previous waypoint. A leg already
// handed to GoingUtil is not touched here.
void AnimalWalking::stopAnimal() {
  if (animalAnimator) animalAnimator->stopAnimate();
  stopOwnRoutines();
}

glm::vec3 AnimalWalking::GetVectorMoving() const {
  const glm::vec3 d = goingPos - transform().position();
  const float len = glm::length(d);
  // Standing on the target gives a zero vector instead of a division by zero.
  return len > 0 ? d / len : glm::vec3(0);
}

// Looks ahead without moving the index: from the last waypoint the answer is the first, and with
// no waypoints it is the walker's own position.
glm::vec3 AnimalWalking::getNextPointPos() const {
  if (pointsWalk.empty()) return transform().position();
  const size_t i = static_cast<size_t>(curPointWalk + 1);
  return i < pointsWalk.size() ? pointsWalk[i] : pointsWalk[0];
}

glm::vec3 AnimalWalking::getLastPointPos() const {
  if (pointsWalk.empty()) return transform().position();
  const int i = curPointWalk - 1;
  return i >= 0 && i < static_cast<int>(pointsWalk.size()) ? pointsWalk[i] : pointsWalk.back();
}

// ---- voice ----

void AnimalWalking::startVoice() {
  // The empty check matters because Voice picks a clip by index and needs at least one.
  if (voice.empty() || IsRunning(voice_) || !gameObject()->activeInHierarchy()) return;
  voice_ = StartRoutine(Voice());
}

engine::Routine AnimalWalking::Voice() {
  while (!going) {
    co_await engine::WaitForSeconds(engine::Random::Range(minDelayVoice, maxDelayVoice));
    // Checked again because a leg may have begun during the wait. A clip that is still playing is
    // left to finish, and the loop draws a new delay.
    if (going) break;
    if (audioSource && !audioSource->isPlaying()) {
      audioSource->setClip(voice[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(voice.size())))]);
      VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
      audioSource->Play();
    }
  }
  voice_ = {};
}
