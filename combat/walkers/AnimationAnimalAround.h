#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "foundation/Delegates.h"

class KelvoTween;

// A counted bounce of a body: down, then up with a tilt to alternate sides, for a number of
// cycles; then back to rest, a wait, and a callback. The pig jumps and bathes with it.
class AnimationAnimalAround : public engine::Component {
 public:
  enum class TypeAnimtions { Jump = 0, Wiggle = 1 };

  TypeAnimtions typeAnim = TypeAnimtions::Jump;
  float _yDefaultPos = 0;
  float _yPos = 0.1f;
  float _yBottomPos = 0.2f;
  float _angle = 12;
  float _scale = 1;
  float timeHalfAnimation = 0.25f;
  KelvoTween* tween = nullptr;

  float timeAnimation() const { return 2 * timeHalfAnimation; }

  // cycles bounces, the settling, then delay more seconds of game time before complete. A run
  // still going is replaced.
  void startAnimate(int cycles, Utils::Delegates::Callback complete, float delay);
  bool running() const { return IsRunning(run_); }

  void Awake() override;

  AnimationAnimalAround() = default;
  AnimationAnimalAround(const AnimationAnimalAround& o)
      : engine::Component(o),
        typeAnim(o.typeAnim),
        _yPos(o._yPos),
        _yBottomPos(o._yBottomPos),
        _angle(o._angle),
        _scale(o._scale),
        timeHalfAnimation(o.timeHalfAnimation) {}
  BM_CLONEABLE(AnimationAnimalAround)

 private:
  engine::Routine Run(int cycles, Utils::Delegates::Callback complete, float delay);
  engine::RoutineHandle run_;
};
