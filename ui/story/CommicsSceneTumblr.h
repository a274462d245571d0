#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Commics;

// Loads a fixed scene when its comic completes.
class CommicsSceneTumblr : public engine::Component {
 public:
  BM_CLONEABLE(CommicsSceneTumblr)
  engine::Weak<Commics> commics;
  int scene = 0;

  void Awake() override;
  void nextScene();
  int getSceneName() const { return scene; }
};
