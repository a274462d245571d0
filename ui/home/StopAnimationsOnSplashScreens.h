#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class AnimalAnimator;
class AnimLawnMover;

// Stops the two decorative animations of a menu's lawn when asked: the cow's hop and the
// mower's bob. Neither checks its reference.
class StopAnimationsOnSplashScreens : public engine::Component {
 public:
  BM_CLONEABLE(StopAnimationsOnSplashScreens)
  engine::Weak<AnimalAnimator> cowAnimator;
  engine::Weak<AnimLawnMover> animLawnMover;

  void stopAnimalAnimator();
  void stopAnimLawnMover();
};
