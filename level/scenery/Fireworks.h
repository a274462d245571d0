#pragma once
#include <vector>

#include "engine/core/Component.h"

class Firework;

// The sky show: bursts at random points of the camera's view, one emitter after another, 0.1 to
// 1 s apart, for as long as the show exists. An emitter still bursting is waited for.
class Fireworks : public engine::Component {
 public:
  std::vector<Firework*> emmiters;
  int currentEmit = 0;
  float maxY = 4, minY = 0;
  float maxX = 3.8f, minX = -3.8f;
  float minInterval = 0.1f, maxInterval = 1;
  // How far in front of the main camera the bursts stand (the show hangs from the camera).
  float distance = 8;

  void push();
  void disable();

  void Awake() override;
  void Start() override;

 private:
  void Measure();
  engine::Routine Cycle();
};
