/*
 * Sends a direction on drag events from the offset between the finger and the point where it went
 * down. The hints vanish at the first touch or at START_GAME, whichever comes first, both through
 * HideHints.
 */
#include "level/input/VirtualJoystikSwipe.h"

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

void VirtualJoystikSwipe::Start() {
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &VirtualJoystikSwipe::HideHints});
  listening_ = true;
}

void VirtualJoystikSwipe::OnDestroy() {
  if (listening_) EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &VirtualJoystikSwipe::HideHints});
  listening_ = false;
}

void VirtualJoystikSwipe::HideHints() {
  if (animationSwipe) animationSwipe->SetActive(false);
  if (animationSwipe2) animationSwipe2->SetActive(false);
  firstTouch = false;
  // Unsubscribes at once, since the hints need hiding only once; listening_ keeps OnDestroy from
  // removing the listener again.
  if (listening_) EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &VirtualJoystikSwipe::HideHints});
  listening_ = false;
}

void VirtualJoystikSwipe::MouseDown() {
  if (firstTouch) HideHints();
  const glm::vec2 p = TouchPoint();
  startX = p.x;
  startY = p.y;
}

void VirtualJoystikSwipe::MouseDrag() {
  if (Frozen()) return;
  if (StartedAndBlocked()) return;
  currentPos = TouchPoint();
  if (moveTrailObj) moveTrailObj->setAnchoredPosition(KnobPositionFor(moveTrailObj, currentPos));
  // The start point stays put during the drag: from x = 0, a finger at 100 sends right, back at 40
  // still right, and at -5 left, while the vertical offset is smaller. A zero offset sends
  // nothing.
  difX = currentPos.x - startX;
  difY = currentPos.y - startY;
  if (std::abs(difX) > std::abs(difY)) {
    if (difX > 0)
      SendRight();
    else if (difX < 0)
      SendLeft();
  } else {
    if (difY > 0)
      SendUp();
    else if (difY < 0)
      SendBottom();
  }
}
