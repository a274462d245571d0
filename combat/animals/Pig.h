#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class AnimalAnimator;
class AnimationAnimalAround;
class GoingUtil;
class SpEffectGrassCut;

// A pig beside the lawn: from "startGame" on it bathes (a wiggle of 4 to 7 cycles), jumps 2 or
// 3 times or trots to its next way point, at random, and rests 2 to 10 s after each, raising
// dust as it goes. A pig without way points only bathes and jumps; one missing an animation
// skips that action.
class Pig : public engine::Component {
 public:
  engine::GameObject* body = nullptr;
  std::vector<glm::vec3> pointsWay;
  float velocity = 1;
  uint8_t minNumJump = 2, maxNumJump = 4;
  uint8_t minNumBathing = 4, maxNumBathing = 8;
  AnimationAnimalAround* bathingAnim = nullptr;
  AnimationAnimalAround* jumpAnim = nullptr;
  AnimalAnimator* goingAnim = nullptr;
  float minDelayToAnim = 2, maxDelayToAnim = 10;
  SpEffectGrassCut* spEffect = nullptr;
  GoingUtil* goingUtil = nullptr;
  int indexWay = 0;

  float delayToAnim() const;
  void livenUp();
  void bathing();
  void jump();
  void playAnim(AnimationAnimalAround* animator, int minNumCycle, int maxNumCycle);
  void disableSpecialEffect();

  void Awake() override;
  void OnDestroy() override;
  BM_CLONEABLE(Pig)

 private:
  engine::Routine Walk();
  engine::Routine DustFor(float seconds);
  bool listening_ = false;
};
