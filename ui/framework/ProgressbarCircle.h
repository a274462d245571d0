#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {
class UIImage;
}

// A round filled image showing a value of 0..1, without animation.
class ProgressbarCircle : public engine::Component {
 public:
  BM_CLONEABLE(ProgressbarCircle)
  engine::UIImage* strip = nullptr;
  float MaxFillAmount = 1;

  void progress(float value);
  // A zero or negative total shows it empty.
  void progress(int num, int total);
  void setColorStrip(glm::vec4 colour);
};

// Stands on scene objects and does nothing.
class ProgressbarSpike : public engine::Component {
 public:
  BM_CLONEABLE(ProgressbarSpike)
};
