/*
 * Sends one of four directions per call and remembers it in lastVector, which the diagonals read
 * to choose between their two directions.
 */
#include "level/input/VirtualJoystickLeftRight.h"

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

// Looked up once and then kept; while none is found, the direction methods only change lastVector.
MoveController* VirtualJoystickLeftRight::Movement() {
  if (!moveController) moveController = engine::GameObject::FindObjectOfType<MoveController>();
  return moveController;
}

void VirtualJoystickLeftRight::Up() {
  if (MoveController* m = Movement()) m->up();
  lastVector = LastVector::Up;
}
void VirtualJoystickLeftRight::Bottom() {
  if (MoveController* m = Movement()) m->bottom();
  lastVector = LastVector::Down;
}
void VirtualJoystickLeftRight::Left() {
  if (MoveController* m = Movement()) m->left();
  lastVector = LastVector::Left;
}
void VirtualJoystickLeftRight::Right() {
  if (MoveController* m = Movement()) m->right();
  lastVector = LastVector::Right;
}
// A diagonal sends its vertical part first and, if that was the last one sent, its sideways part.
// Repeated UpRight() calls from None therefore give Up, Right, Up, Right; after Left the first
// gives Up.
void VirtualJoystickLeftRight::UpRight() { lastVector == LastVector::Up ? Right() : Up(); }
void VirtualJoystickLeftRight::UpLeft() { lastVector == LastVector::Up ? Left() : Up(); }
void VirtualJoystickLeftRight::BottomRight() { lastVector == LastVector::Down ? Right() : Bottom(); }
void VirtualJoystickLeftRight::BottomLeft() { lastVector == LastVector::Down ? Left() : Bottom(); }
