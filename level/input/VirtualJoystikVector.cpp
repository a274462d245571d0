/*
 * Narrows the stick to one axis by replacing UpdateStick, which the base class calls on press and
 * drag.
 */
#include "level/input/VirtualJoystikVector.h"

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

void VirtualJoystikVector::UpdateStick() {
  if (!FollowFinger()) return;
  // The other axis is ignored: horisontal with offsets (4, -90) sends right.
  if (typeScroll == TypeScroll::horisontal) {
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
