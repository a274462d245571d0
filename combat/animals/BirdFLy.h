#pragma once
#include <vector>

#include "engine/core/Component.h"

class Bird;

// A flock that an animation sends off all at once; it counts no scare.
class BirdFLy : public engine::Component {
 public:
  std::vector<Bird*> birds;
  void flyBirds();
  BM_CLONEABLE(BirdFLy)
};
