#pragma once
#include <vector>

#include "engine/core/Component.h"

class FireworkRocket;

// A box of rockets that are launched one after another when it is fired; it fires once. The F11
// key fires every box of the scene.
class Fireworkbox : public engine::Component {
 public:
  std::vector<FireworkRocket*> rockets;  // in launch order
  float delay = 0.25f;
  bool fired = false;

  void Fire();
  void Update() override;

 private:
  engine::Routine Launch();
};
