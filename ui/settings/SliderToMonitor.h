#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

// A slideshow beside the screen rows: one picture at a time, the next every couple of real
// seconds (so it runs on while the game is paused), until its object is hidden.
class SliderToMonitor : public engine::Component {
 public:
  BM_CLONEABLE(SliderToMonitor)

  float delayToNextFrame = 2.0f;
  std::vector<engine::GameObject*> frames;

  void Start() override;
  // Starts again from the first picture each time it is shown.
  void OnEnable() override;

 private:
  engine::Routine Show();
  bool started_ = false;
};
