/*
 * Turns pointer events into a finger position and passes directions on to the mower. Each handler
 * stores the screen point first and then calls a virtual Mouse hook, where a derived pad reads
 * TouchPoint(), works out a direction and calls a Send method. Pads test Frozen() and
 * StartedAndBlocked() before sending.
 */
#include "level/input/TouchControl.h"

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

bool TouchControl::Frozen() { return engine::Time::timeScale() == 0; }

bool TouchControl::blockMove() { return !Game::PlayState() || MoveController::Block || Frozen(); }

bool TouchControl::StartedAndBlocked() { return Game::Started && blockMove(); }

// TouchPoint() needs this rectangle, so a derived class with its own Awake has to call this one.
void TouchControl::Awake() { curRectTranf = GetComponent<engine::RectTransform>(); }

void TouchControl::OnPointerDown(const engine::PointerEventData& e) {
  screenPoint = e.position;
  MouseDown();
}

void TouchControl::OnDrag(const engine::PointerEventData& e) {
  screenPoint = e.position;
  MouseDrag();
}

void TouchControl::OnPointerUp(const engine::PointerEventData& e) {
  screenPoint = e.position;
  MouseUp();
}

glm::vec2 TouchControl::TouchPoint() const {
  glm::vec2 local(0);
  if (curRectTranf) curRectTranf->ScreenPointToLocal(screenPoint, local);
  return local;
}

glm::vec2 TouchControl::KnobPositionFor(const engine::RectTransform* knob, glm::vec2 local) {
  // The knob's position is measured from its anchor point inside the control's rectangle.
  const engine::GameObject* parent = knob->transform().parent() ? knob->transform().parent()->gameObject() : nullptr;
  if (!parent) return local;
  const engine::UIRect r = engine::RectTransform::FrameOf(parent).rect;
  // With r.min() at (-160, -160) and a size of 320, an anchorMin of 0.5 gives (0, 0) and local
  // stays as it is; an anchorMin of 0 gives (-160, -160), so (10, 20) becomes (170, 180).
  const glm::vec2 anchor = r.min() + knob->anchorMin * glm::vec2(r.width, r.height);
  return local - anchor;
}

// Searches only while moveController is unset; with none found the Send methods do nothing.
MoveController* TouchControl::Movement() {
  if (!moveController) moveController = engine::GameObject::FindObjectOfType<MoveController>();
  return moveController;
}

void TouchControl::SendUp() {
  if (MoveController* m = Movement()) m->up();
}
void TouchControl::SendBottom() {
  if (MoveController* m = Movement()) m->bottom();
}
void TouchControl::SendLeft() {
  if (MoveController* m = Movement()) m->left();
}
void TouchControl::SendRight() {
  if (MoveController* m = Movement()) m->right();
}
