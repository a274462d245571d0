/*
 * Each finished tween starts the next one the other way, so the bob keeps itself going until stop
 * is set or the object is no longer alive.
 */
#include "level/mower/AnimLawnMover.h"

#include "engine/core/GameObject.h"
#include "foundation/KelvoTween.h"

void AnimLawnMover::Awake() {
  tween_ = KelvoTween::Of(gameObject());
  defaultPos_ = transform().localPosition().y;
}

void AnimLawnMover::OnEnable() { Bob(); }

void AnimLawnMover::Bob() {
  const bool wasUp = upPosition_;
  upPosition_ = !upPosition_;
  // Checked only between moves: a move under way when stop is set still runs to its end.
  if (!gameObject() || !gameObject()->alive() || stop || !tween_) return;
  const float y = wasUp ? defaultPos_ : defaultPos_ + 0.075f;
  tween_->MoveTo(KelvoTween::Hash("y", y, "time", time, "islocal", true, "ignoretimescale", true),
                 KelvoTween::CompleteAnimation(this, &AnimLawnMover::Bob));
}
