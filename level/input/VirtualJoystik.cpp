/*
 * Steers with a knob that follows the finger: a press or drag runs UpdateStick, where FollowFinger
 * moves the knob and sets difX and difY, and the larger of the two picks the direction.
 */
#include "level/input/VirtualJoystik.h"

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

void VirtualJoystik::Start() {
  if (point) startPos = glm::vec3(point->anchoredPosition(), 0);
}

void VirtualJoystik::MouseDown() {
  if (firstTouch) {
    if (animator) animator->setEnabled(false);
    firstTouch = false;
  }
  UpdateStick();
}

void VirtualJoystik::MouseDrag() { UpdateStick(); }

// Sends nothing; the knob goes home even while the game is frozen.
void VirtualJoystik::MouseUp() {
  if (point) point->setAnchoredPosition(glm::vec2(startPos));
}

bool VirtualJoystik::FollowFinger() {
  if (Frozen()) return false;
  const glm::vec2 local = TouchPoint();
  glm::vec2 knob = local;
  if (point) {
    knob = KnobPositionFor(point, local);
    point->setAnchoredPosition(knob);
  }
  pos = knob;
  // Tested after the knob has moved, so the stick still follows the finger while directions are
  // blocked.
  if (StartedAndBlocked()) return false;
  difX = knob.x - startPos.x;
  difY = knob.y - startPos.y;
  return true;
}

void VirtualJoystik::UpdateStick() {
  if (!FollowFinger()) return;
  // Offsets (30, -12) send right, (12, -30) down. Equal offsets use the vertical branch.
  if (std::abs(difX) > std::abs(difY)) {
    if (difX > 0)
      SendRight();
    else
      SendLeft();
  } else {
    if (difY > 0)
      SendUp();
    else
      SendBottom();
  }
}
