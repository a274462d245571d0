#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class ParticleEmitter;
class Rigidbody;
}  // namespace engine
class Shockwave;
class SoundOnEnable;

// One rocket of a firework box: it climbs with a little sideways drift and a trail of sparks,
// bursts a moment later and is gone 3 s after the burst.
class FireworkRocket : public engine::Component {
 public:
  static constexpr float REMOVE_AFTER = 3;

  engine::Rigidbody* rBody = nullptr;
  engine::ParticleEmitter* particlesTrail = nullptr;
  engine::GameObject* rocketBody = nullptr;
  float speedMissile = 12;
  float maxTimeLife = 0.25f;
  float maxDeviation = 1;
  Shockwave* shockwave = nullptr;
  SoundOnEnable* soundOnEnable = nullptr;

  void Launch();
  void Explosion();

  void Awake() override;

 private:
  engine::Routine BurstLater();
};
