/*
 * Carries a walker over one leg, either by a tween that reports its arrival or by a routine that
 * sets the velocity each physics step. At the target the routine asks the walker for another leg
 * and ends. MoveWithRBody stops this component's routines before starting a new one, so two legs
 * do not push the same body.
 */
#include "combat/walkers/GoingUtil.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "combat/walkers/AnimalWalking.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "level/flow/Game.h"
#include "level/flow/PauseGame.h"
#include "level/grid/IGoingObjects.h"
#include "level/grid/LevelDataController.h"

namespace {

glm::vec3 Normalised(const glm::vec3& v) {
  const float len = glm::length(v);
  return len > 0 ? v / len : glm::vec3(0);
}

int Round(float v) { return static_cast<int>(std::nearbyint(v)); }  // halves to even

}  // namespace

float GoingUtil::Move(engine::Transform& body, const glm::vec3& target, float velocity, bool isLocalTraget,
                      KelvoTween::CompleteAnimation complete) {
  // A leg of 3 along x and 4 along z at velocity 2 takes 5 / 2 = 2.5 seconds.
  const glm::vec3 from = isLocalTraget ? body.localPosition() : body.position();
  const float distance = glm::distance(from, target);
  // A walker that cannot move arrives at once rather than never.
  const float time = velocity > 0 ? distance / velocity : 0;
  KelvoTween* tween = KelvoTween::Of(body.gameObject());
  // World space whatever the flag, and no height: the body keeps its own.
  tween->MoveTo(KelvoTween::Hash("x", target.x, "z", target.z, "time", time), std::move(complete));
  Rotate(body, target, isLocalTraget);
  return time;
}

void GoingUtil::Rotate(engine::Transform& body, const glm::vec3& target, bool /*isLocalTraget*/) {
  const glm::vec3 p = body.position();
  if (p == target) return;
  if (p.x == target.x && p.z == target.z) return;  // straight above or below: no heading
  body.LookAtFlat(target);
  // Only the heading is kept, so the body stays upright.
  body.setEulerAngles(glm::vec3(0, body.eulerAngles().y, 0));
}

void GoingUtil::resetVelocity(engine::Rigidbody* rBody) {
  if (!rBody) return;
  rBody->setVelocity(glm::vec3(0));
  rBody->setAngularVelocity(glm::vec3(0));
}

// At speed 4 the window is 0.25 seconds. A slower request resets the count, and so does a speed of
// 0 or less.
bool GoingUtil::frequentChangeVector(float speed) {
  if (speed > 0 && engine::Time::time() - timeLastChangeVector <= 1 / speed)
    ++numChanges;  // wraps from 255 to 0
  else
    numChanges = 0;
  return numChanges != 0;
}

void GoingUtil::registerTimeChangeVector() { timeLastChangeVector = engine::Time::time(); }

// The direction is rounded to whole cells: from (3, 5), a direction of (0.9, 0.4) tests (4, 5)
// ahead or (2, 5) behind, while (0.7, 0.7) tests the diagonal (4, 6). A zero direction tests the
// walker's own cell.
bool GoingUtil::accessPoint(const Modules::Point& point, const glm::vec3& direction, bool next) {
  const float s = next ? 1.0f : -1.0f;
  return LevelDataController::AccessToMovePoint(
      Modules::Point(point.x + Round(s * direction.x), point.z + Round(s * direction.z)), false);
}

void GoingUtil::MoveWithRBody(engine::Rigidbody* rBody, const glm::vec3& targetPos, float speed,
                              AnimalWalking* animalWalking, bool /*randomVectorAlways*/, bool isBackStep,
                              bool /*isLocalTraget*/) {
  StopAllRoutines();
  steer_ = {};
  resetVelocity(rBody);
  // Has to run before the time is stamped below, or each request would be measured against itself
  // and count as quick.
  const bool frequent = frequentChangeVector(speed);
  timeLastChangeVector = engine::Time::time();
  if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
  // Still inactive here means a parent is off; the leg is dropped and no arrival follows.
  if (!gameObject()->activeInHierarchy()) return;
  steer_ = StartRoutine(Steer(targetPos, speed, animalWalking, isBackStep, frequent));
}

engine::Routine GoingUtil::Steer(glm::vec3 targetPos, float requested, AnimalWalking* walker, bool isBackStep,
                                 bool frequent) {
  // The factor also widens the arrival distance: a requested speed of 2 steers at 2.3 and arrives
  // within 0.02 * 2.3 = 0.046.
  const float speed = requested * RIGID_SPEED_FACTOR;
  auto* element = GetComponent<IGoingObjects>();
  auto* rBody = GetComponent<engine::Rigidbody>();
  if (!element || !rBody || !walker) co_return;  // the walker checked this when it woke
  engine::Transform& body = *element->GetTransform();
  Modules::Point point = element->GetPoint();
  glm::vec3 direction(0);
  for (;;) {
    // Cleared at the top of each pass, so the branches below that wait leave the body standing
    // instead of drifting.
    resetVelocity(rBody);
    // A walker outside play skips this hold and keeps moving through pauses.
    if (walker->usedInGame && (!Game::PlayState() || PauseGame::Paused() || walker->paused())) {
      co_await engine::NextPhysicsStep();
      continue;
    }
    glm::vec3 to = targetPos - body.position();
    to.y = 0;
    direction = Normalised(to);
    point = element->GetPoint();
    if (frequent && direction != glm::vec3(0) && !accessPoint(point, direction, true) &&
        !accessPoint(point, direction, false)) {
      // Boxed in and asked again and again: onto the nearest cell centre, then wait.
      const glm::vec3 p = body.position();
      // A body at x 2.4, z 5.6 is put on x 2, z 6. The flag frequent stays set for the whole leg,
      // so the test repeats after the wait until a cell ahead or behind opens.
      body.setPosition(glm::vec3(std::nearbyint(p.x), p.y, std::nearbyint(p.z)));
      if (walker->accessRotating) Rotate(body, targetPos);
      wait0_2Sec.Reset();
      co_await wait0_2Sec;
      continue;
    }
    // Comes before the arrival test, so such a walker standing exactly on its target goes on
    // without asking the grid about its neighbours.
    if (element->IsFreeFunner() && direction == glm::vec3(0)) {
      walker->selectNextPointAndGo();
      co_return;
    }
    const glm::vec3 p = body.position();
    // The sum of both offsets, not the straight distance: 0.03 on each axis gives 0.06, which is
    // not yet an arrival at speed 2.3.
    const float d = std::abs(targetPos.x - p.x) + std::abs(targetPos.z - p.z);
    if (d < DISTANCE_TO_STOP * speed) {
      co_await engine::NextPhysicsStep();
      body.setPosition(glm::vec3(targetPos.x, body.position().y, targetPos.z));
      if (walker->monsterWalker()) {
        // The chosen leg starts its own steering; this one ends with the hand-over.
        walker->selectNextPointAndGo();
        co_return;
      }
      const glm::vec3 here = body.position();
      glm::vec3 toNext = walker->getNextPointPos() - here, toLast = walker->getLastPointPos() - here;
      toNext.y = toLast.y = 0;
      const bool next = accessPoint(point, Normalised(toNext), true);
      const bool last = accessPoint(point, Normalised(toLast), true);
      // With both ways open the walker keeps its present sense of travel; with one open it takes
      // that one, even if this turns it round.
      if (next && last) {
        if (isBackStep)
          walker->selectLastPointAndGo();
        else
          walker->selectNextPointAndGo();
        co_return;
      }
      if (next) {
        walker->selectNextPointAndGo();
        co_return;
      }
      if (last) {
        walker->selectLastPointAndGo();
        co_return;
      }
      // Neither way is open. The body now stands on the target, so the next pass normally arrives
      // again and asks the grid afresh.
      wait0_2Sec.Reset();
      co_await wait0_2Sec;
      continue;
    }
    rBody->setVelocity(direction * speed);
    if (walker->accessRotating && direction != glm::vec3(0)) Rotate(body, targetPos);
    co_await engine::NextPhysicsStep();
  }
}
