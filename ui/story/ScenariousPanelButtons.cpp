/*
 * Shows and hides a panel by switching its children, first after a delay from Start and then on
 * request, with each Show restarting a short growth in scale that Update carries out.
 */
#include "ui/story/ScenariousPanelButtons.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

void ScenariousPanelButtons::Start() {
  SetChildren(false);
  StartRoutine(Later(this));
}

engine::Routine ScenariousPanelButtons::Later(ScenariousPanelButtons* self) {
  co_await engine::WaitForSeconds(START_DELAY);
  self->StartShow();
}

void ScenariousPanelButtons::StartShow() { Show(); }

// The panel's children come and go; the panel itself stays, so its routines and this switch live on.
void ScenariousPanelButtons::SetChildren(bool on) {
  for (engine::Transform* t : transform().children()) t->gameObject()->SetActive(on);
}

void ScenariousPanelButtons::Show() {
  shown_ = true;
  pop_ = 0;
  SetChildren(true);
}

void ScenariousPanelButtons::Hide() {
  shown_ = false;
  SetChildren(false);
}

void ScenariousPanelButtons::Update() {
  if (!shown_ || pop_ >= 1) return;
  // Unscaled time makes the growth last a quarter of a second at any time scale.
  pop_ = std::min(1.0f, pop_ + engine::Time::unscaledDeltaTime() / 0.25f);
  // The last term is a bump, 0 at both ends and 0.12 halfway: at a pop_ of 0.5 the scale is 0.6 +
  // 0.2 + 0.12 = 0.92, and at 1 it is exactly the full size.
  const float s = 0.6f + 0.4f * pop_ + 0.12f * pop_ * (1 - pop_) * 4;
  transform().setLocalScale(glm::vec3(s, s, 1));
}
