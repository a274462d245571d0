#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Commics;

// Shows a comic's first panel 1.5 s (game time) into its scene.
class CommicsSceneStarter : public engine::Component {
 public:
  BM_CLONEABLE(CommicsSceneStarter)
  static constexpr double DELAY = 1.5;
  engine::Weak<Commics> commics;
  void Start() override;
  void startCommics();

 private:
  static engine::Routine Later(CommicsSceneStarter* self);
};
