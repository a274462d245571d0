#pragma once
#include "engine/core/Component.h"

namespace engine {
class Transform;
}
class Train;

// A railway beside the lawn: its one train passes from time to time, but only while the level is
// played; once a wait ends out of play, no train comes again in this scene.
class IronRoad : public engine::Component {
 public:
  engine::Transform* startPosition = nullptr;
  engine::Transform* finishPosition = nullptr;
  Train* train = nullptr;
  float velocity = 42;
  float minDelay = 15;
  float maxDelay = 30;

  // Starts one more train routine beside the first.
  void push();

  void Awake() override;
  void Start() override;

 private:
  engine::Routine Trains();
};
