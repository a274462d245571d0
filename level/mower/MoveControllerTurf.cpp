/*
 * Moves the mower by writing a velocity to its rigid body on each physics step. A turn event goes
 * to Turn, which stores the heading and starts RotateTo; that one turns the model and, partway,
 * calls setMovingVector to build rBodyVelocity_ from heading, speed and wind. MovingStep, started
 * by START_MOVE, only applies this vector or holds the body still. A change of speed or wind must
 * therefore rebuild the vector, which updateVelocity does.
 */
#include "level/mower/MoveControllerTurf.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/StateItemForPlatform.h"
#include "level/flow/Game.h"
#include "level/flow/PauseGame.h"
#include "level/mower/MoveController.h"
#include "level/mower/MoveControllerEvents.h"

namespace Turfers::Controllers {

namespace E = MoveControllerEvents;

void MoveControllerTurf::Awake() {
  // Static, so it is cleared for each new mower.
  Block = false;
  rBody_ = GetComponent<engine::Rigidbody>();
  EventManager::AddEventListener(E::START_MOVE, {this, &MoveControllerTurf::startMove});
  EventManager::AddEventListener(E::ROTATE_BOTTOM, {this, &MoveControllerTurf::moveBottom});
  EventManager::AddEventListener(E::ROTATE_LEFT, {this, &MoveControllerTurf::moveLeft});
  EventManager::AddEventListener(E::ROTATE_RIGHT, {this, &MoveControllerTurf::moveRight});
  EventManager::AddEventListener(E::ROTATE_UP, {this, &MoveControllerTurf::moveUp});
  EventManager::AddEventListener(E::STOP, {this, &MoveControllerTurf::stop});
  EventManager::AddEventListener(GameEvents::GAME_OVER, {this, &MoveControllerTurf::stop});
  EventManager::AddEventListener(E::UPDATE_VELOCITY, {this, &MoveControllerTurf::updateVelocity});
}

void MoveControllerTurf::OnDestroy() {
  EventManager::RemoveEventListener(E::START_MOVE, {this, &MoveControllerTurf::startMove});
  EventManager::RemoveEventListener(E::ROTATE_BOTTOM, {this, &MoveControllerTurf::moveBottom});
  EventManager::RemoveEventListener(E::ROTATE_LEFT, {this, &MoveControllerTurf::moveLeft});
  EventManager::RemoveEventListener(E::ROTATE_RIGHT, {this, &MoveControllerTurf::moveRight});
  EventManager::RemoveEventListener(E::ROTATE_UP, {this, &MoveControllerTurf::moveUp});
  EventManager::RemoveEventListener(E::STOP, {this, &MoveControllerTurf::stop});
  EventManager::RemoveEventListener(GameEvents::GAME_OVER, {this, &MoveControllerTurf::stop});
  EventManager::RemoveEventListener(E::UPDATE_VELOCITY, {this, &MoveControllerTurf::updateVelocity});
}

// The starting height, which correctPosition writes back on every snap.
void MoveControllerTurf::Start() { vectorMov_.y = transform().position().y; }

void MoveControllerTurf::setMidleMode() {
  middleMode = true;
  updateVelocity();
}
void MoveControllerTurf::setNormalMode() {
  middleMode = false;
  updateVelocity();
}
void MoveControllerTurf::Accelerate() {
  accelerationCoef = 1.5f;
  updateVelocity();
}
void MoveControllerTurf::DisableAccelerate() {
  accelerationCoef = 1;
  updateVelocity();
}
void MoveControllerTurf::SetWindForce(const glm::vec3& force) {
  windForce = force;
  updateVelocity();
}

// MovingStep keeps running and holds the body while the vector is zero, so a later turn or speed
// change sets it moving again.
void MoveControllerTurf::stop() { rBodyVelocity_ = glm::vec3(0); }

void MoveControllerTurf::ResetVector() {
  currentVector_.clear();
  stop();
  StopRoutine(moving_);
  moving_ = {};
}

void MoveControllerTurf::resetRBody() {
  if (!rBody_) return;
  rBody_->setVelocity(glm::vec3(0));
  rBody_->setAngularVelocity(glm::vec3(0));
}

// Unlike setNormalMode, this leaves rBodyVelocity_ alone: the new speed takes effect when the
// vector is next rebuilt.
void MoveControllerTurf::resetMidleMode() {
  middleMode = false;
  if (engine::Time::timeScale() <= 0) return;
  velocity = ScaledVelocity(normalVelocity * accelerationCoef);
}

float MoveControllerTurf::ScaledVelocity(float base) {
  constexpr float kPace = 1.15f;
  // With base 4, normal time gives 4.6; at half of it 4 / 0.5 * 1.15 = 9.2, the same pace for the
  // player. Faster time is not compensated.
  const float ts = engine::Time::timeScale();
  const float normal = StateItemForPlatform::TIME_SCALE;
  const float scale = ts < normal ? ts / normal : 1.0f;
  return base / scale * kPace;
}

// The speed is divided by the slow-motion share so the mower keeps its real-time speed. At time
// scale 0 (paused) there is nothing to divide by: the last speed stays until the resume
// recomputes it.
void MoveControllerTurf::updateVelocity() {
  if (engine::Time::timeScale() > 0)
    velocity = ScaledVelocity((middleMode ? midleVelocity : normalVelocity) * accelerationCoef);
  setMovingVector();
}

void MoveControllerTurf::setMovingVector() {
  // The last branch also takes an empty heading, where MovingStep holds the body anyway. Wind is
  // added to freshly set axes, so rebuilding never piles it up: 4.6 to the right with wind 1 along
  // z gives x 4.6, z 1.
  if (currentVector_ == E::ROTATE_LEFT) {
    rBodyVelocity_.x = -velocity;
    rBodyVelocity_.z = 0;
  } else if (currentVector_ == E::ROTATE_RIGHT) {
    rBodyVelocity_.x = velocity;
    rBodyVelocity_.z = 0;
  } else if (currentVector_ == E::ROTATE_UP) {
    rBodyVelocity_.x = 0;
    rBodyVelocity_.z = velocity;
  } else {
    rBodyVelocity_.x = 0;
    rBodyVelocity_.z = -velocity;
  }
  rBodyVelocity_.x += windForce.x;
  rBodyVelocity_.z += windForce.z;
}

void MoveControllerTurf::startMove() {
  updateVelocity();
  moving_ = StartRoutine(MovingStep());
}

bool MoveControllerTurf::Moving() const { return IsRunning(moving_); }
bool MoveControllerTurf::Turning() const { return IsRunning(turning_); }

engine::Routine MoveControllerTurf::MovingStep() {
  while (gameObject() && gameObject()->alive()) {
    if (!Game::PlayState() || (rBody_ && rBody_->useGravity)) {
      // When play is not running or gravity has the body, it is stopped once and then left to
      // physics.
      resetRBody();
      co_return;  // the handle stays stale; the next start makes a new step
    }
    const bool stand = rBodyVelocity_ == glm::vec3(0) || PauseGame::Paused() || Block || MoveController::Block ||
                       currentVector_.empty();
    if (stand)
      resetRBody();
    else if (rBody_)
      rBody_->setVelocity(rBodyVelocity_);
    co_await engine::NextPhysicsStep();
  }
}

void MoveControllerTurf::Turn(const char* vector, float yaw) {
  if (!Game::Started || currentVector_ == vector) return;
  // A change of axis snaps to the middle of the cell; a reversal does not.
  if (!currentVector_.empty() && AlongX(currentVector_) != AlongX(vector)) correctPosition(false);
  // Stored only after the axis test above, which needs the old heading.
  currentVector_ = vector;
  setMovingVector();
  // An unfinished turn is dropped; the new one goes on from the angle reached.
  StopRoutine(turning_);
  turning_ = StartRoutine(RotateTo(yaw));
}

engine::Routine MoveControllerTurf::RotateTo(float angle) {
  rBodyVelocity_ = glm::vec3(0);
  if (!bodyForRotate_) bodyForRotate_ = &transform();
  rot_ = bodyForRotate_->eulerAngles();
  const float y = rot_.y;
  // Takes the short way round: from 270 to 0 the gap is 270, so the goal becomes 360 and six steps
  // of 15 degrees reach it, instead of six of 45 back.
  if (std::fabs(y - angle) > 180) angle += 360;
  intervalY_ = (y - angle) / numSteps;
  curStep_ = 0;
  while (curStep_ < numSteps) {
    rot_.y -= intervalY_;
    bodyForRotate_->setEulerAngles(rot_);
    ++curStep_;
    // The mower stands for the first steps and drives again from the third, so numSteps must be at
    // least 3. The step routine is restarted only when its handle is empty, as after ResetVector.
    if (curStep_ == 3) {
      if (!moving_) moving_ = StartRoutine(MovingStep());
      setMovingVector();
    }
    co_await engine::NextPhysicsStep();
  }
  // The exact goal replaces the sum of the steps, which may be off by rounding.
  rot_.y = angle;
  bodyForRotate_->setEulerAngles(rot_);
  if (angle >= 360) angle -= 360;
  bodyForRotate_->setEulerAngles(glm::vec3(0, angle, 0));
  turning_ = {};
}

// Halves go to the even neighbour. After a contact only the axis across the heading is snapped;
// the heading, not the velocity (which holds the wind and is zero early in a turn), says which.
void MoveControllerTurf::correctPosition(bool afterContact) {
  glm::vec3 p = transform().position();
  const float rx = static_cast<float>(std::nearbyint(p.x));
  const float rz = static_cast<float>(std::nearbyint(p.z));
  // Heading right at x 3.4, z 5.2, a change of axis gives 3 and 5; a contact gives 3.4 and 5, so
  // progress along the lane is kept.
  if (!afterContact) {
    p.x = rx;
    p.z = rz;
  } else if (currentVector_.empty()) {
    p.x = rx;
    p.z = rz;
  } else if (AlongX(currentVector_)) {
    p.z = rz;
  } else {
    p.x = rx;
  }
  transform().setPosition(glm::vec3(p.x, vectorMov_.y, p.z));
}

// An unknown or empty name goes to the bottom, as in setMovingVector.
void MoveControllerTurf::ContMoving(const std::string& vector) {
  if (vector == E::ROTATE_LEFT)
    moveLeft();
  else if (vector == E::ROTATE_RIGHT)
    moveRight();
  else if (vector == E::ROTATE_UP)
    moveUp();
  else
    moveBottom();
}

}  // namespace Turfers::Controllers
