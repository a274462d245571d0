#pragma once
#include "engine/core/Component.h"

namespace engine {
class Animator;
}
class Shockwave;

// A boxing monster jumps on the spot, one jump every timeToJump seconds of play (the jump itself
// and the rest of the wait), shaking the camera at each landing when asked. In play it starts at
// "startGame" and stands still after "gameOver"; a decoration jumps from the start. One with a
// blast wave sets it off at each landing.
class RivalBoxer : public engine::Component {
 public:
  float timeToJump = 2;
  engine::Animator* animator = nullptr;
  bool usedInGame = true;
  bool shakeCamera = false;
  float lastTime = -1;  // the wait last made, in seconds
  float waitDelay = 0;
  Shockwave* blastWave = nullptr;
  float lastLanding = -1;  // game time of the last landing; below 0 before the first

  void startJumper();
  void stopJumper();
  void jump();
  void ShakeCamera();
  void completeJump();

  void Awake() override;
  void OnDestroy() override;

  RivalBoxer() = default;
  RivalBoxer(const RivalBoxer& o)
      : engine::Component(o), timeToJump(o.timeToJump), usedInGame(o.usedInGame), shakeCamera(o.shakeCamera) {}
  BM_CLONEABLE(RivalBoxer)

 private:
  engine::Routine StartJumper();
  engine::RoutineHandle jumping_;
};
