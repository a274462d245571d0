#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}

namespace GameControllers {

// The level camera's rig: placed by the mower's start before play, then following the mower in
// x and z within the level's limits, smoothed; shakes on the shake events.
class CameraController : public engine::Component {
 public:
  static constexpr const char* SHAKE = "cameraShake";
  static constexpr const char* SHAKE_HALF = "cameraShakeHalf";
  static constexpr const char* SHAKE_BOSS_MONGRASS = "cameraShakeBossMongrass";
  static constexpr const char* GO_TO_DEFAULT_POSITIONS = "goToDefaultPosition";

  engine::Animator* animator = nullptr;
  float minX = 0, maxX = 0, minZ = -5.8f, maxZ = -5.8f;
  bool startingFollow() const { return startingFollow_; }
  float diffX() const { return diffX_; }
  float diffZ() const { return diffZ_; }

  // Critically damped approach of current to target (the engine's usual smooth-damp).
  static float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);

  void setDefultCamPos();
  void startFollow();
  void shake();
  void shakeHalf();
  void shakeBossMongrass();

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Trigger(const char* name);

  glm::vec3 posCam_{0};
  float diffX_ = 0, diffZ_ = 0;
  bool startingFollow_ = false;
  bool framed_ = false;  // the level's limits were taken at the start
  glm::vec3 pos_{0};
  glm::vec3 velocity_{0};
  float smoothTime_ = 0;
};

}  // namespace GameControllers
