/*
 * Moves a rect between its starting height and random heights above it, in an endless routine that
 * Start launches only when the rect is found.
 */
#include "ui/story/PeopleMeeting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/widgets/RectTransform.h"

void PeopleMeeting::Start() {
  rect_ = GetComponent<engine::RectTransform>();
  if (!rect_) return;
  startPosY = rect_->anchoredPosition().y;
  StartRoutine(Bob(this));
}

// Up to a random height, back to the start, up again; each move a random 0.1 to 0.2 s.
engine::Routine PeopleMeeting::Bob(PeopleMeeting* self) {
  // The random first wait puts several people out of step with each other.
  co_await engine::WaitForSeconds(engine::Random::Range(minTime, maxTime));
  const float height = self->rect_->sizeDelta.y;
  for (;;) {
    float target = self->startPosY;
    // For a person 300 units high the target is at most 30 units above the start.
    if (self->vectorUp) target += engine::Random::Range(0.0f, maxYPos) * height;
    self->vectorUp = !self->vectorUp;
    const float from = self->rect_->anchoredPosition().y, time = engine::Random::Range(minTime, maxTime);
    for (float t = 0; t < time;) {
      co_await engine::NextFrame();
      t += engine::Time::deltaTime();
      // Held at 1 on the last frame, so a frame longer than the time left does not carry the move
      // past its target.
      const float k = t >= time ? 1.0f : t / time;
      // Read again each frame because only y belongs to this routine; an x set elsewhere is kept.
      glm::vec2 p = self->rect_->anchoredPosition();
      p.y = from + (target - from) * k;
      self->rect_->setAnchoredPosition(p);
    }
  }
}
