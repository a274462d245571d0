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

// The one-hit force field: a red shell round the mower on "ACTIVATE_FORCE_FIELD". The first
// monster it touches takes 3 and breaks it, so does a laser, and so does the first hit that
// would cost the mower fuel. Broken, it still counts as up for 0.25 s of real time.
class ForceField : public engine::Component, public ITurferPowerup {
 public:
  static constexpr const char* ACTIVATE = "ACTIVATE_FORCE_FIELD";
  static constexpr const char* TEMPLATE = "Powerups/ForceField";
  static constexpr float RADIUS = 0.9f;

  engine::GameObject* bodyField = nullptr;
  engine::GameObject* explosion = nullptr;
  engine::Collider* filedCollider = nullptr;
  int8_t damageForRival = 3;
  bool startDestroyed = false;
  bool activeState = false;
  engine::AudioSource* audioSource = nullptr;  // its hum as it comes up

  bool activeSelf() const override { return activeState; }
  void ActivateForceField();
  void DestroyForceField() override;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

  ForceField() = default;
  ForceField(const ForceField& o) : engine::Component(o), damageForRival(o.damageForRival) {}
  BM_CLONEABLE(ForceField)

 private:
  engine::Routine Fade();
};

}  // namespace Powerups
