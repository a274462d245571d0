/*
 * Turns each press into a quarter turn, judged by the side of home it lands on and by lastVector.
 * MouseDown works out the next direction, and Send passes it on and records it. ResetVector clears
 * the record, so the next press starts with plain left or right.
 */
#include "level/input/VirtualJoystikBrisk.h"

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

void VirtualJoystikBrisk::ResetVector() {
  if (VirtualJoystikBrisk* pad = instance_.get()) pad->lastVector = LastVector::None;
}

void VirtualJoystikBrisk::Start() {
  // The last pad started is the one ResetVector() reaches.
  instance_ = this;
  if (point) startPos = glm::vec3(point->anchoredPosition(), 0);
  if (tutorial) tutorial->SetActive(true);
}

void VirtualJoystikBrisk::MouseDown() {
  // Comes before the freeze and block checks, so a press closes the tutorial even then.
  if (tutorial && tutorial->activeSelf()) tutorial->SetActive(false);
  if (Frozen()) return;
  if (StartedAndBlocked()) return;
  posClick = TouchPoint();
  const glm::vec2 p = point ? KnobPositionFor(point, posClick) : posClick;
  difX = p.x - startPos.x;
  const bool clockwise = difX > 0;
  LastVector next = LastVector::None;
  // Presses right of home from None give Right, Down, Left, Up; left of home they give Left, Down,
  // Right, Up. A press exactly on home counts as left.
  switch (lastVector) {
    case LastVector::None: next = clockwise ? LastVector::Right : LastVector::Left; break;
    case LastVector::Left: next = clockwise ? LastVector::Up : LastVector::Down; break;
    case LastVector::Right: next = clockwise ? LastVector::Down : LastVector::Up; break;
    case LastVector::Up: next = clockwise ? LastVector::Right : LastVector::Left; break;
    case LastVector::Down: next = clockwise ? LastVector::Left : LastVector::Right; break;
  }
  Send(next);
}

void VirtualJoystikBrisk::Send(LastVector v) {
  switch (v) {
    case LastVector::Right: SendRight(); break;
    case LastVector::Left: SendLeft(); break;
    case LastVector::Up: SendUp(); break;
    case LastVector::Down: SendBottom(); break;
    case LastVector::None: return;
  }
  lastVector = v;
}
