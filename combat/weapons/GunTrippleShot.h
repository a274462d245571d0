#pragma once
#include <cstdint>

#include "combat/weapons/IGun.h"
#include "engine/core/Object.h"
#include "foundation/ObjectsPool.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

// Fires volleys of pooled drone bullets along the mower's heading, spaced in real time so slow
// motion does not slow them: 0.09 s after the press, then one every `delayBetweenShots`.
class GunTrippleShot : public IGun {
 public:
  static constexpr float FIRST_DELAY = 0.09f;
  static constexpr const char* SHOT_SOUND = "gunShot";

  engine::GameObject* exampleBullet = nullptr;  // a hidden template
  uint8_t numBullets = 3;
  uint8_t speedBullets = 18;
  float delayBetweenShots = 0.1f;

  void Fire() override;
  void Awake() override;

 protected:
  virtual void InitBullets();
  virtual void ActivateBullet();
  void PlayShot();
  ObjectsPool pool;

 private:
  engine::Routine ShootingTheQueue();
  engine::AudioSource* audioSource_ = nullptr;
};
