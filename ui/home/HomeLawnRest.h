#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MyLawnMowerPreview;
class StopAnimationsOnSplashScreens;
namespace engine {
class GameObject;
}

// Home's lawn comes to rest: a mower shown on it bobs for its first few seconds, then the lawn's
// stopper ends the bob, so a home left alone is a still picture. A newly chosen mower bobs again
// for as long.
class HomeLawnRest : public engine::Component {
 public:
  BM_CLONEABLE(HomeLawnRest)
  static constexpr float kBobSeconds = 3;
  engine::Weak<MyLawnMowerPreview> preview;
  engine::Weak<StopAnimationsOnSplashScreens> stopper;

  void Update() override;

 private:
  engine::Weak<engine::GameObject> shown_;
  double shownAt_ = 0;
  bool stopped_ = false;
};
