#pragma once
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"

namespace engine {
class ParticleEmitter;
}

// Gives a burst one colour, drawn from its list when it is made.
class FireworkEffect : public engine::Component {
 public:
  std::vector<glm::vec4> colors;
  std::vector<engine::ParticleEmitter*> particleSystems;

  void Awake() override;
};
