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

// ---- ButtonOnlySelectState

void ButtonOnlySelectState::SetAlphaState(float alpha, engine::UIImage* image) {
  if (image) image->setAlpha(alpha);
}

static void Show(engine::UIImage* image, bool on) {
  if (image) image->gameObject()->SetActive(on);
}

void ButtonOnlySelectState::Tap() {
  Show(tapState, true);
  Show(normalState, false);
  SetAlphaState(1, tapState);
}

void ButtonOnlySelectState::UnTap() {
  Show(normalState, true);
  Show(tapState, false);
  SetAlphaState(1, normalState);
}

void ButtonOnlySelectState::ResetState() {
  UnTap();
  SetAlphaState(1, tapState);
}

// ---- TouchControl

bool TouchControl::Frozen() { return engine::Time::timeScale() == 0; }

bool TouchControl::blockMove() { return !Game::PlayState() || MoveController::Block || Frozen(); }

bool TouchControl::StartedAndBlocked() { return Game::Started && blockMove(); }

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
  const glm::vec2 anchor = r.min() + knob->anchorMin * glm::vec2(r.width, r.height);
  return local - anchor;
}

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

// ---- VirtualJoystik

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
  if (StartedAndBlocked()) return false;
  difX = knob.x - startPos.x;
  difY = knob.y - startPos.y;
  return true;
}

void VirtualJoystik::UpdateStick() {
  if (!FollowFinger()) return;
  if (std::abs(difX) > std::abs(difY)) {
    if (difX > 0) SendRight();
    else SendLeft();
  } else {
    if (difY > 0) SendUp();
    else SendBottom();
  }
}

void VirtualJoystikVector::UpdateStick() {
  if (!FollowFinger()) return;
  if (typeScroll == TypeScroll::horisontal) {
    if (difX > 0) SendRight();
    else SendLeft();
  } else {
    if (difY > 0) SendUp();
    else SendBottom();
  }
}

// ---- VirtualJoystikWithButtons

void VirtualJoystikWithButtons::Start() {
  if (point) startPos = glm::vec3(point->anchoredPosition(), 0);
}

void VirtualJoystikWithButtons::UnTapAll() {
  for (ButtonOnlySelectState* b : {leftButton, rightButton, upButton, bottomButton})
    if (b) b->UnTap();
}

void VirtualJoystikWithButtons::MouseDown() {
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
  UnTapAll();
  if (StartedAndBlocked()) return;
  difX = knob.x - startPos.x;
  difY = knob.y - startPos.y;
  if (std::abs(difX) > std::abs(difY)) Horizontal(true);
  else Vertical(true);
}

// A choice hands over to the other axis at most once.
void VirtualJoystikWithButtons::Horizontal(bool handOver) {
  const LastVector same = difX > 0 ? LastVector::Right : LastVector::Left;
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
    case LastVector::Right: SendRight(); arrow = rightButton; break;
    case LastVector::Left: SendLeft(); arrow = leftButton; break;
    case LastVector::Up: SendUp(); arrow = upButton; break;
    case LastVector::Down: SendBottom(); arrow = bottomButton; break;
    case LastVector::None: return;
  }
  if (arrow) arrow->Tap();
  lastVector = v;
}

// ---- VirtualJoystikSwipe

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
  difX = currentPos.x - startX;
  difY = currentPos.y - startY;
  if (std::abs(difX) > std::abs(difY)) {
    if (difX > 0) SendRight();
    else if (difX < 0) SendLeft();
  } else {
    if (difY > 0) SendUp();
    else if (difY < 0) SendBottom();
  }
}

// ---- VirtualJoystikBrisk

void VirtualJoystikBrisk::ResetVector() {
  if (VirtualJoystikBrisk* pad = instance_.get()) pad->lastVector = LastVector::None;
}

void VirtualJoystikBrisk::Start() {
  instance_ = this;
  if (point) startPos = glm::vec3(point->anchoredPosition(), 0);
  if (tutorial) tutorial->SetActive(true);
}

void VirtualJoystikBrisk::MouseDown() {
  if (tutorial && tutorial->activeSelf()) tutorial->SetActive(false);
  if (Frozen()) return;
  if (StartedAndBlocked()) return;
  posClick = TouchPoint();
  const glm::vec2 p = point ? KnobPositionFor(point, posClick) : posClick;
  difX = p.x - startPos.x;
  const bool clockwise = difX > 0;
  LastVector next = LastVector::None;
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

// ---- VirtualJoystickLeftRight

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
void VirtualJoystickLeftRight::UpRight() { lastVector == LastVector::Up ? Right() : Up(); }
void VirtualJoystickLeftRight::UpLeft() { lastVector == LastVector::Up ? Left() : Up(); }
void VirtualJoystickLeftRight::BottomRight() { lastVector == LastVector::Down ? Right() : Bottom(); }
void VirtualJoystickLeftRight::BottomLeft() { lastVector == LastVector::Down ? Left() : Bottom(); }
