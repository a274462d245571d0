#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Fireworkbox;

// The plate beside a firework box: the mower or a pushed box ("Box...") on it fires the box once;
// anything else passes over it.
class FireworActivator : public engine::Component {
 public:
  engine::Weak<Fireworkbox> fireworkBox;

  void OnTriggerEnter(engine::Collider& other) override;
};
