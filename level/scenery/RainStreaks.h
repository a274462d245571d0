#pragma once
#include "engine/core/Component.h"

// Rain falling over the view: two sheets of slanted streaks hanging in front of the main camera,
// sliding down and starting again from the top; the daylight dims a little while it rains.
class RainStreaks : public engine::Component {
 public:
  static constexpr float HEIGHT = 8;  // of one sheet
  static constexpr float SPEED = 14;  // world units per second of game time

  void Awake() override;
  void Update() override;

 private:
  float fall_ = 0;
};
