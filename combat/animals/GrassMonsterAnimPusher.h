#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
}
class AnimalAnimator;

// An animation event that wakes a group: their hops start and their animators are switched on.
class GrassMonsterAnimPusher : public engine::Component {
 public:
  std::vector<AnimalAnimator*> animalAnimtors;
  std::vector<engine::Animator*> animators;

  void StartAnimationTrf();
  BM_CLONEABLE(GrassMonsterAnimPusher)
};
