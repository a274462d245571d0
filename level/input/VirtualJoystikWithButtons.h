#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/widgets/PointerEvents.h"
#include "level/input/ButtonOnlySelectState.h"
#include "level/input/TouchControl.h"

namespace engine {
class Animator;
class RectTransform;
}  // namespace engine

// A stick with four arrow pictures; while the mower already runs the dominant way, a sideways
// offset past CORRECT_DIST turns it.
class VirtualJoystikWithButtons : public TouchControl {
 public:
  static constexpr float CORRECT_DIST = 64.0f;

  engine::RectTransform* point = nullptr;
  engine::Animator* animator = nullptr;
  ButtonOnlySelectState* leftButton = nullptr;
  ButtonOnlySelectState* rightButton = nullptr;
  ButtonOnlySelectState* upButton = nullptr;
  ButtonOnlySelectState* bottomButton = nullptr;
  LastVector lastVector = LastVector::None;
  glm::vec3 startPos{0};
  bool firstTouch = true;
  float difX = 0, difY = 0;

  void Start() override;
  void MouseDown() override;
  void MouseDrag() override;
  void MouseUp() override;
  void UpdateStick();

 private:
  void Horizontal(bool handOver);
  void Vertical(bool handOver);
  void Send(LastVector v);
  void UnTapAll();
};
