#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class KelvoTween;

// The procedural hop of a body while it walks: down below its rest height, up above it with a
// tilt to alternate sides, half a hop each, until stopped; then it eases back to rest. Put it on
// the body under the walker, so the walker's own turns and glides are left alone.
class AnimalAnimator : public engine::Component {
 public:
  bool animated = false;
  bool animOnStart = false;      // hop whenever enabled, even before play starts
  bool ignoreTimeScale = false;  // hop in real time
  KelvoTween* tween = nullptr;
  float _yDefaultPos = 0;
  float _yPos = 0.1f;
  float _yBottomPos = 0.2f;
  float _angle = 12;
  float _scale = 1;
  // Each move of a hop takes this long, read afresh each half; the waits between halves keep the
  // length it had when the animator woke.
  float timeHalfAnimation = 0.25f;

  float timeAnimation() const { return 2 * timeHalfAnimation; }

  // Starts the hop when the object is live; a hop already running goes on (one loop at a time).
  void startAnimate();
  // Ends the hop at its next half and eases the body back to rest height and no tilt.
  void stopAnimate();
  // Stops the body's moves once it is back at rest, unless a new hop began meanwhile.
  void stoppedAnim();
  bool looping() const { return IsRunning(loop_); }

  void Awake() override;
  void OnEnable() override;

  AnimalAnimator() = default;
  AnimalAnimator(const AnimalAnimator& o)
      : engine::Component(o),
        animOnStart(o.animOnStart),
        ignoreTimeScale(o.ignoreTimeScale),
        _yPos(o._yPos),
        _yBottomPos(o._yBottomPos),
        _angle(o._angle),
        _scale(o._scale),
        timeHalfAnimation(o.timeHalfAnimation) {}
  BM_CLONEABLE(AnimalAnimator)

 private:
  engine::Routine Loop();
  engine::Wait Half() const;
  engine::RoutineHandle loop_;
  double waitHalf_ = 0.25;
};
