/*
 * Bobs a body by running one routine that starts the tweens for half a hop, waits that half out,
 * and repeats. Awake has to come first: it finds the tween and records the rest height from which
 * the moves are measured. The `animated` flag is the stop switch: stopAnimate clears it and eases
 * the body home at once, while the loop notices only after its current wait.
 */
#include "combat/walkers/AnimalAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/KelvoTween.h"
#include "level/flow/Game.h"

void AnimalAnimator::Awake() {
  tween = KelvoTween::Of(gameObject());
  _yDefaultPos = transform().localPosition().y;
  waitHalf_ = timeHalfAnimation;
}

void AnimalAnimator::OnEnable() {
  if (animOnStart || Game::PlayState()) startAnimate();
}

void AnimalAnimator::startAnimate() {
  if (!gameObject() || !gameObject()->activeInHierarchy() || !tween) return;
  animated = true;
  // A loop told to stop but still in its wait finds `animated` true again and carries on, so a
  // quick restart adds no second loop.
  if (!IsRunning(loop_)) loop_ = StartRoutine(Loop());
}

engine::Wait AnimalAnimator::Half() const {
  return ignoreTimeScale ? engine::WaitRealSeconds(waitHalf_) : engine::WaitForSeconds(waitHalf_);
}

engine::Routine AnimalAnimator::Loop() {
  // Fixed for the life of the loop: with a rest height of 0 and the default offsets, the body
  // swings between 0.1 and -0.2.
  const float top = _yDefaultPos + _yPos;
  const float bottom = _yDefaultPos - _yBottomPos;
  bool tiltLeft = true;
  for (;;) {
    if (!animated) break;
    if (_scale != 1)
      tween->ScaleTo(
          KelvoTween::Hash("y", _scale, "time", timeHalfAnimation, "islocal", true, "ignoretimescale", ignoreTimeScale));
    if (bottom != _yDefaultPos)
      tween->MoveTo(
          KelvoTween::Hash("y", bottom, "time", timeHalfAnimation, "islocal", true, "ignoretimescale", ignoreTimeScale));
    co_await Half();
    if (!animated) break;
    if (_scale != 1)
      tween->ScaleTo(
          KelvoTween::Hash("y", 1, "time", timeHalfAnimation, "islocal", true, "ignoretimescale", ignoreTimeScale));
    if (bottom != _yDefaultPos)
      tween->MoveTo(
          KelvoTween::Hash("y", top, "time", timeHalfAnimation, "islocal", true, "ignoretimescale", ignoreTimeScale));
    if (_angle != 0) {
      tween->RotateTo(KelvoTween::Hash("x", tiltLeft ? -_angle : _angle, "time", timeHalfAnimation, "islocal", true,
                                       "ignoretimescale", ignoreTimeScale));
      tiltLeft = !tiltLeft;
    }
    co_await Half();
  }
  loop_ = {};
}

void AnimalAnimator::stopAnimate() {
  animated = false;
  engine::GameObject* g = gameObject();
  if (!g || !g->alive() || !g->activeSelf() || !tween) return;
  // The hop's own tweens must end first, or they would pull against the two that ease the body
  // back.
  tween->Stop();
  const float t = 0.5f * timeHalfAnimation;
  tween->MoveTo(KelvoTween::Hash("y", _yDefaultPos, "time", t, "islocal", true, "ignoretimescale", ignoreTimeScale));
  tween->RotateTo(KelvoTween::Hash("x", 0, "time", t, "islocal", true, "ignoretimescale", ignoreTimeScale),
                  {this, &AnimalAnimator::stoppedAnim});
}

void AnimalAnimator::stoppedAnim() {
  if (!animated && tween) tween->Stop();
}
