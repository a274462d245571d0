#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class RectTransform;
}

// The little monster of a comic page: its hopping walk switched on and off.
class MongrassScene : public engine::Component {
 public:
  BM_CLONEABLE(MongrassScene)
  float walkReach = 120;  // canvas units to each side of where it stands

  void Awake() override;
  void Update() override;
  void MongrassWalkEnable();
  void MongrassWalkDisable();
  bool walking() const { return walking_; }

 private:
  engine::RectTransform* rect_ = nullptr;
  glm::vec2 home_{0};
  bool walking_ = false;
  float phase_ = 0;
};
