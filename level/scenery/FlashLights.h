#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Light;
}  // namespace engine

// A light that flares up and dies away, a quarter of its range a physics step each way, then
// rests for a random while before the next flare, always at the same spot.
class FlashLights : public engine::Component {
 public:
  static constexpr float STEP = 0.25f;

  engine::Light* light = nullptr;
  // A glow that grows and shrinks with the light (the fields around the lawn take no light).
  engine::GameObject* flare = nullptr;
  float minTimeDelay = 0.5f;
  float maxTimeDelay = 2;
  float maxRangeLight = 0;

  void Start() override;

 private:
  engine::Routine Flares();
  void ShowFlare();
};
