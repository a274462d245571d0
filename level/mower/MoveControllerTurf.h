#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Rigidbody;
class Transform;
}  // namespace engine

namespace Turfers::Controllers {

// Drives the mower's body along the grid's axes at a constant speed: the velocity is set on
// every physics step, a change of axis snaps to the cell's middle, and the model turns over six
// physics steps.
class MoveControllerTurf : public engine::Component {
 public:
  static inline bool Block = false;

  float normalVelocity = 4;
  float velocity = 2;
  float midleVelocity = 0.4f;
  float accelerationCoef = 1;
  bool middleMode = false;
  glm::vec3 windForce{0};
  uint8_t numSteps = 6;

  void setMidleMode();
  void setNormalMode();
  void Accelerate();
  void DisableAccelerate();
  void SetWindForce(const glm::vec3& force);
  void stop();
  void ResetVector();
  void resetRBody();
  void resetMidleMode();
  void correctPosition(bool afterContact);
  void ContMoving(const std::string& vector);
  const std::string& GetCurrentVector() const { return currentVector_; }
  float GetNormalVelocity() const { return normalVelocity; }
  void SetBodyToRotate(engine::Transform* body) { bodyForRotate_ = body; }
  engine::Transform* bodyForRotate() const { return bodyForRotate_; }
  // The velocity applied on every physics step (heading plus wind).
  const glm::vec3& rBodyVelocity() const { return rBodyVelocity_; }
  bool Moving() const;
  bool Turning() const;

  void updateVelocity();
  void startMove();
  void moveLeft() { Turn("rotateLeft", 180); }
  void moveRight() { Turn("rotateRight", 0); }
  void moveUp() { Turn("rotateUp", -90); }
  void moveBottom() { Turn("rotateBottom", 90); }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The speed for a base speed at the current time scale: divided by the slow-motion share so
  // the mower keeps its real-time speed, times the game's pace factor. Needs a time scale above 0.
  static float ScaledVelocity(float base);
  void setMovingVector();
  void Turn(const char* vector, float yaw);
  engine::Routine MovingStep();
  engine::Routine RotateTo(float angle);
  bool AlongX(const std::string& v) const { return v == "rotateLeft" || v == "rotateRight"; }

  engine::Rigidbody* rBody_ = nullptr;
  glm::vec3 rBodyVelocity_{0};
  std::string currentVector_ = "rotateRight";
  engine::Transform* bodyForRotate_ = nullptr;
  glm::vec3 vectorMov_{0};
  engine::RoutineHandle moving_;
  engine::RoutineHandle turning_;
  float intervalY_ = 0;
  uint8_t curStep_ = 0;
  glm::vec3 rot_{0};
};

}  // namespace Turfers::Controllers
