#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "foundation/Point.h"
#include "foundation/WaitForSecondsRealtime.h"
#include "foundation/KelvoTween.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine
class AnimalWalking;

// How a walking creature covers one leg: a glide at constant speed (a tween, a callback on
// arrival), or rigid-body steering, which sets the body's velocity every physics step, holds
// while play is off or paused, frees a boxed-in creature onto a cell centre, and at the target
// decides from the lawn grid whether the walker goes on, turns back or waits.
class GoingUtil : public engine::Component {
 public:
  static constexpr float RIGID_SPEED_FACTOR = 1.15f;
  static constexpr float DISTANCE_TO_STOP = 0.02f;

  float timeLastChangeVector = -1;
  uint8_t numChanges = 0;

  // Glides the body to the target's x and z in world space (its height stays), turns it to face
  // the target, and gives the glide's seconds: the distance (from the local position when
  // isLocalTraget) over the velocity.
  float Move(engine::Transform& body, const glm::vec3& target, float velocity, bool isLocalTraget,
             KelvoTween::CompleteAnimation complete);
  // Turns the body about the vertical to face the target; nothing when it stands on it.
  static void Rotate(engine::Transform& body, const glm::vec3& target, bool isLocalTraget = false);
  // A rigid-body leg for a walker; the previous leg of this component ends.
  void MoveWithRBody(engine::Rigidbody* rBody, const glm::vec3& targetPos, float speed, AnimalWalking* animalWalking,
                     bool randomVectorAlways, bool isBackStep, bool isLocalTraget);
  static void resetVelocity(engine::Rigidbody* rBody);
  // Legs requested within 1 / speed seconds of game time of the last one count as quick.
  bool frequentChangeVector(float speed);
  void registerTimeChangeVector();
  // Whether a walker may step onto the cell one step along the direction (behind it when not
  // next).
  static bool accessPoint(const Modules::Point& point, const glm::vec3& direction, bool next);
  static bool accessNextPoint(const Modules::Point& point, const glm::vec3& direction) {
    return accessPoint(point, direction, true);
  }
  static bool accessLastPoint(const Modules::Point& point, const glm::vec3& direction) {
    return accessPoint(point, direction, false);
  }
  bool steering() const { return IsRunning(steer_); }

  void OnDisable() override { StopAllRoutines(); }

  GoingUtil() = default;
  GoingUtil(const GoingUtil& o) : engine::Component(o) {}
  BM_CLONEABLE(GoingUtil)

 private:
  engine::Routine Steer(glm::vec3 targetPos, float speed, AnimalWalking* walker, bool isBackStep, bool frequent);
  engine::RoutineHandle steer_;
  WaitForSecondsRealtime wait0_2Sec{0.2};
};
