#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class UIImage;
}

// A burst of sparkles flying out of the middle of its object each time it is shown, fading over
// `length` seconds of game time, then it hides itself.
class SparkleBurst : public engine::Component {
 public:
  BM_CLONEABLE(SparkleBurst)
  int count = 10;
  float distance = 110;
  float length = 0.7f;
  float size = 34;
  glm::vec4 colour{1.0f, 0.95f, 0.6f, 1};

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  struct Spark {
    engine::UIImage* image;
    glm::vec2 direction;
    float spin;
  };
  std::vector<Spark> sparks_;
  float age_ = 0;
};
