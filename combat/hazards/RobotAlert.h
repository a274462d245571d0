#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
class GameObject;
class Material;
class MeshRenderer;
}  // namespace engine

// A robot's alarm zone: the mower or a monster entering turns the robot red with its alarm; if
// anyone is still inside 1 s of real time later, the robot sets off its explosion wave.
class RobotAlert : public engine::Component {
 public:
  engine::MeshRenderer* render = nullptr;
  std::shared_ptr<engine::Material> normalMaterial, alertMaterial;
  engine::GameObject* audioAlert = nullptr;
  engine::GameObject* explosionWave = nullptr;
  engine::GameObject* normalHeadLights = nullptr;
  engine::GameObject* dangerHeadLights = nullptr;
  std::vector<engine::Weak<engine::Collider>> collideObjs;

  void Alert();
  void NoAlert();
  // What is inside now; objects gone, hidden or switched off since they came in are dropped.
  size_t Inside();

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  BM_CLONEABLE(RobotAlert)

 private:
  engine::Routine DisableAlert();
};
