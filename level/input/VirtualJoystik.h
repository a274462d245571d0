#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/widgets/PointerEvents.h"
#include "level/input/TouchControl.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

// The stick: the knob follows the finger and the larger offset from home gives the direction.
class VirtualJoystik : public TouchControl {
 public:
  engine::RectTransform* point = nullptr;  // the knob
  engine::Animator* animator = nullptr;    // the hint, optional
  glm::vec3 startPos{0};
  bool firstTouch = true;
  glm::vec2 pos{0};
  float difX = 0, difY = 0;

  void Start() override;
  void MouseDown() override;
  void MouseDrag() override;
  void MouseUp() override;
  virtual void UpdateStick();

 protected:
  // Moves the knob to the finger; false when nothing is to be sent.
  bool FollowFinger();
};
