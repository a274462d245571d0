#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/widgets/PointerEvents.h"
#include "level/input/TouchControl.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// A swipe area: the direction of the drag from where the finger went down.
class VirtualJoystikSwipe : public TouchControl {
 public:
  engine::GameObject* animationSwipe = nullptr;
  engine::GameObject* animationSwipe2 = nullptr;
  engine::RectTransform* moveTrailObj = nullptr;
  bool firstTouch = true;
  float startX = 0, startY = 0;
  glm::vec2 currentPos{0};
  float difX = 0, difY = 0;

  void Start() override;
  void OnDestroy() override;
  void MouseDown() override;
  void MouseDrag() override;

 private:
  void HideHints();
  bool listening_ = false;
};
