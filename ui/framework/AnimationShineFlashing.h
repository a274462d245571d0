#pragma once
#include <cstdint>

#include "engine/core/Component.h"

namespace engine {
class MeshRenderer;
}

// A shine that fades between 0 and its start value in 20 physics steps each way, resting 20
// steps at each end (the material's "_alphaShine").
class AnimationShineFlashing : public engine::Component {
 public:
  BM_CLONEABLE(AnimationShineFlashing)
  engine::MeshRenderer* meshRenderer = nullptr;
  float alpha = 1;
  float maxAlpha = 1;
  float STEP = 0.025f;
  float step = 0;
  uint8_t numSteps = 0;
  bool pause = false;

  void Awake() override;
  void FixedUpdate() override;
};
