#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "level/mower/ITurferPowerup.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
}  // namespace engine

namespace Powerups {

// What the two force fields share: a shell that rides on the mower, hurts what touches it, and
// when it breaks hides its body, shows its blast, shakes the camera and still counts as up for
// 0.25 s of real time while the blast fades.
class ForceFieldShell : public engine::Component, public ITurferPowerup {
 public:
  engine::GameObject* bodyField = nullptr;
  engine::GameObject* explosion = nullptr;
  engine::Collider* filedCollider = nullptr;
  int8_t damageForRival;
  bool startDestroyed = false;
  bool activeState = false;
  engine::AudioSource* audioSource = nullptr;  // its hum as it comes up

  bool activeSelf() const override { return activeState; }
  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  // oneHit: the first monster or laser it touches breaks it.
  ForceFieldShell(int8_t damage, bool oneHit) : damageForRival(damage), oneHit_(oneHit) {}
  ForceFieldShell(const ForceFieldShell& o)
      : engine::Component(o), ITurferPowerup(o), damageForRival(o.damageForRival), oneHit_(o.oneHit_) {}

  void Raise();   // shown round the mower, collider on, humming
  void Follow();  // keeps to the mower while up
  void Break();

 private:
  engine::Routine Fade();
  bool oneHit_;
};

}  // namespace Powerups
