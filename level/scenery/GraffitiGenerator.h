#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// Leaves a copy of its graffiti on the cell under it from time to time once play has started:
// first after 10 to 40 s of game time, then every 20 to 120 s. The copies are plain scenery.
class GraffitiGenerator : public engine::Component {
 public:
  static constexpr float minDelay = 20;
  static constexpr float maxDelay = 120;

  // Makes one copy of the graffiti under the parent.
  std::function<engine::GameObject*(engine::Transform* parent)> exampleGraffiti;
  bool firstCreate = true;

  void StartGenerate();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Generate();
  void Create();
};
