#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/widgets/PointerEvents.h"

namespace engine {
class RectTransform;
}  // namespace engine
class MoveController;

// The way a pad sent the mower last.
enum class LastVector { None = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

// What the on-screen controls share: the pointer events of their own rectangle, the finger's
// point in that rectangle's units, and the movement they steer.
class TouchControl : public engine::Component,
                     public engine::PointerDownHandler,
                     public engine::DragHandler,
                     public engine::PointerUpHandler {
 public:
  MoveController* moveController = nullptr;
  engine::RectTransform* curRectTranf = nullptr;
  // The finger's last screen position (pixels, y down).
  glm::vec2 screenPoint{0};

  virtual void MouseDown() {}
  virtual void MouseDrag() {}
  virtual void MouseUp() {}

  // Play is not running, movement is blocked, or the game is frozen.
  static bool blockMove();

  void Awake() override;
  void OnPointerDown(const engine::PointerEventData& e) override;
  void OnDrag(const engine::PointerEventData& e) override;
  void OnPointerUp(const engine::PointerEventData& e) override;

 protected:
  static bool Frozen();
  // Directions wait while the level runs blocked; before the start they pass and start it.
  static bool StartedAndBlocked();
  glm::vec2 TouchPoint() const;
  // The knob's local position for a point of the control's rectangle.
  static glm::vec2 KnobPositionFor(const engine::RectTransform* knob, glm::vec2 local);
  MoveController* Movement();
  void SendUp();
  void SendBottom();
  void SendLeft();
  void SendRight();
};
