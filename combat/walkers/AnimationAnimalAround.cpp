/*
 * Plays a bounce by issuing tweens and sleeping for as long as each one takes. Awake has to come
 * first: it supplies the tween and the rest height that the targets are measured from.
 */
#include "combat/walkers/AnimationAnimalAround.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "foundation/KelvoTween.h"

void AnimationAnimalAround::Awake() {
  tween = KelvoTween::Of(gameObject());
  _yDefaultPos = transform().localPosition().y;
}

void AnimationAnimalAround::startAnimate(int cycles, Utils::Delegates::Callback complete, float delay) {
  // An inactive body starts nothing and complete is not called, so a caller cannot count on the
  // callback.
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  StopRoutine(run_);
  run_ = StartRoutine(Run(cycles, std::move(complete), delay));
}

engine::Routine AnimationAnimalAround::Run(int cycles, Utils::Delegates::Callback complete, float delay) {
  const float half = timeHalfAnimation;
  const float top = _yDefaultPos + _yPos;
  const float bottom = _yDefaultPos - _yBottomPos;
  float tilt = -_angle;
  for (int i = 0; i < cycles; ++i) {
    if (_scale != 1) tween->ScaleTo(KelvoTween::Hash("y", _scale, "time", half, "islocal", true));
    tween->MoveTo(KelvoTween::Hash("y", bottom, "time", half, "islocal", true));
    co_await engine::WaitForSeconds(half);
    if (_scale != 1) tween->ScaleTo(KelvoTween::Hash("y", 1, "time", half, "islocal", true));
    tween->MoveTo(KelvoTween::Hash("y", top, "time", half, "islocal", true));
    if (_angle != 0) {
      tween->RotateTo(KelvoTween::Hash("x", tilt, "time", half, "islocal", true));
      // With an angle of 12 the cycles tilt to -12, 12, -12 and so on.
      tilt = -tilt;
    }
    co_await engine::WaitForSeconds(half);
  }
  tween->ScaleTo(KelvoTween::Hash("y", 1, "time", half, "islocal", true));
  tween->RotateTo(KelvoTween::Hash("x", 0, "time", half, "islocal", true));
  tween->MoveTo(KelvoTween::Hash("y", _yDefaultPos, "time", half, "islocal", true));
  // Two cycles with a half of 0.25 and a delay of 1 last 1 + 0.25 + 1 = 2.25 seconds.
  co_await engine::WaitForSeconds(half + delay);
  tween->Stop();
  // Cleared before the callback, so complete sees running() as false and can start a new run.
  run_ = {};
  if (complete) complete();
}
