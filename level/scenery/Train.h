#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine
class KelvoTween;

// The train of a railway: hidden at the start between passages; on its way it blows its horn a
// quarter of the way along and shakes the camera.
class Train : public engine::Component {
 public:
  glm::vec3 from{0}, where{0};
  float velocity = 42;
  engine::AudioSource* audioSource = nullptr;
  std::vector<std::shared_ptr<engine::AudioClip>> hornAudios;
  KelvoTween* tween = nullptr;

  void init(const glm::vec3& start, const glm::vec3& end, float speed);
  void setStartPos();
  void move();
  void horn();

  void Awake() override;
};
