/*
 * Steers with a knob and lights the arrow of the direction sent. UpdateStick moves the knob,
 * clears the arrows and picks Horizontal or Vertical by the larger offset; that method may pass
 * the choice to the other axis. Send then steers the mower, lights the arrow and stores
 * lastVector. This memory survives the release, so it also affects the next touch.
 */
#include "level/input/VirtualJoystikWithButtons.h"
#include "level/input/ButtonOnlySelectState.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UIImage.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "level/flow/Game.h"
#include "level/mower/MoveController.h"

void VirtualJoystikWithButtons::Start() {
  if (point) startPos = glm::vec3(point->anchoredPosition(), 0);
}

void VirtualJoystikWithButtons::UnTapAll() {
  for (ButtonOnlySelectState* b : {leftButton, rightButton, upButton, bottomButton})
    if (b) b->UnTap();
}

void VirtualJoystikWithButtons::MouseDown() {
  // The arrows are reset once, on the first press; later ones rely on UnTapAll().
  if (firstTouch) {
    if (animator) animator->setEnabled(false);
    for (ButtonOnlySelectState* b : {leftButton, rightButton, upButton, bottomButton})
      if (b) b->ResetState();
    firstTouch = false;
  }
  UpdateStick();
}

void VirtualJoystikWithButtons::MouseDrag() { UpdateStick(); }

void VirtualJoystikWithButtons::MouseUp() {
  UnTapAll();
  if (point) point->setAnchoredPosition(glm::vec2(startPos));
}

void VirtualJoystikWithButtons::UpdateStick() {
  if (Frozen()) return;
  glm::vec2 knob = TouchPoint();
  if (point) {
    knob = KnobPositionFor(point, knob);
    point->setAnchoredPosition(knob);
  }
  // Cleared before the block test, so no arrow stays lit while directions are held back.
  UnTapAll();
  if (StartedAndBlocked()) return;
  difX = knob.x - startPos.x;
  difY = knob.y - startPos.y;
  if (std::abs(difX) > std::abs(difY))
    Horizontal(true);
  else
    Vertical(true);
}

// A choice hands over to the other axis at most once.
void VirtualJoystikWithButtons::Horizontal(bool handOver) {
  const LastVector same = difX > 0 ? LastVector::Right : LastVector::Left;
  // Holding a diagonal alternates the two ways. With offsets (80, 60), 60 above CORRECT_DIST and
  // Right sent last, this event sends Up; the next one finds Up as the last and sends Right again.
  if (handOver && lastVector == same && std::abs(difY) > CORRECT_DIST) {
    Vertical(false);
    return;
  }
  Send(same);
}

void VirtualJoystikWithButtons::Vertical(bool handOver) {
  const LastVector same = difY > 0 ? LastVector::Up : LastVector::Down;
  if (handOver && lastVector == same && std::abs(difX) > CORRECT_DIST) {
    Horizontal(false);
    return;
  }
  Send(same);
}

void VirtualJoystikWithButtons::Send(LastVector v) {
  ButtonOnlySelectState* arrow = nullptr;
  switch (v) {
    case LastVector::Right:
      SendRight();
      arrow = rightButton;
      break;
    case LastVector::Left:
      SendLeft();
      arrow = leftButton;
      break;
    case LastVector::Up:
      SendUp();
      arrow = upButton;
      break;
    case LastVector::Down:
      SendBottom();
      arrow = bottomButton;
      break;
    case LastVector::None: return;
  }
  if (arrow) arrow->Tap();
  lastVector = v;
}
