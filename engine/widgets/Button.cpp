/*
 * Turns pointer events into hover and press flags, derives one state from them and tints the
 * target graphic to match. Each handler that changes a flag calls ApplyState afterwards, as the
 * tint is not updated otherwise.
 */
#include "engine/widgets/Button.h"

#include "engine/core/GameObject.h"

namespace engine {

void Button::Awake() {
  if (!target_) target_ = GetComponent<Graphic>();
  ApplyState();
}

void Button::OnEnable() { ApplyState(); }

void Button::OnDisable() {
  // Cleared so that the button does not come back hovered or pressed when enabled again.
  hovered_ = pressed_ = false;
  ApplyState();
}

Graphic* Button::targetGraphic() const { return target_.get(); }

void Button::setInteractable(bool on) {
  interactable_ = on;
  // The hover flag is kept, so a button made interactable again under the pointer shows as
  // highlighted.
  if (!on) pressed_ = false;
  ApplyState();
}

// The order sets the priority: a button both hovered and pressed is Pressed.
Button::State Button::state() const {
  if (!interactable_) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  return State::Normal;
}

void Button::ApplyState() {
  Graphic* g = target_.get();
  if (!g) return;
  switch (state()) {
    case State::Normal: g->setTint(normalColor); break;
    case State::Highlighted: g->setTint(highlightedColor); break;
    case State::Pressed: g->setTint(pressedColor); break;
    case State::Disabled: g->setTint(disabledColor); break;
  }
}

void Button::Press() {
  if (!interactable_ || !isActiveAndEnabled()) return;
  onClick.Invoke();
}

void Button::OnPointerEnter(const PointerEventData&) {
  hovered_ = true;
  ApplyState();
}
void Button::OnPointerExit(const PointerEventData&) {
  hovered_ = false;
  ApplyState();
}
void Button::OnPointerDown(const PointerEventData& e) {
  if (e.button != 1 || !interactable_) return;
  pressed_ = true;
  ApplyState();
}
void Button::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ApplyState();
}
void Button::OnPointerClick(const PointerEventData& e) {
  if (e.button == 1) Press();
}

}  // namespace engine
