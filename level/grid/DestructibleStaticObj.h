#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "level/grid/IGameElement.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider;
class ParticleEmitter;
}  // namespace engine
class HealthIndicator;

// An obstacle with hit points: crates, fences, and anything else weapons may break. At 0 it
// bursts, frees its cell and is removed a moment later (2 s for a crate named "BoxDistr...",
// 5 s for anything else). A static one holds the kind "DestructibleStaticObj" on its cell; a
// moving one ("DestructibleDynamicalObj") is one of the grid's moving obstacles instead.
class DestructibleStaticObj : public IGameElement {
 public:
  BM_CLONEABLE(DestructibleStaticObj)
  DestructibleStaticObj() = default;
  DestructibleStaticObj(const DestructibleStaticObj& o) : IGameElement(o) {}  // a copy is made whole again

  std::vector<engine::GameObject*> bodies;
  int8_t numHitPoint = 1;
  int8_t maxHitPoint = 1;
  engine::ParticleEmitter* explosion = nullptr;
  engine::AudioSource* audioSource = nullptr;
  std::vector<std::shared_ptr<engine::AudioClip>> audioClipsHit, audioClipsCrashes;
  engine::BoxCollider* boxCollider = nullptr;
  HealthIndicator* healthIndicator = nullptr;
  bool SkipFreeCellWhenDestroy = false;
  float explosionY = 0;
  // Told once, when the hit points run out (a crate that is also a box lets go of its cell).
  std::function<void()> onBroken;

  // Hits below nothing once it is broken; the hit points never wrap past -128.
  void Damage(int8_t numDamage);
  int8_t GetNumHitPoints() const { return numHitPoint; }
  std::shared_ptr<engine::AudioClip> RandomClipHits() const;
  std::shared_ptr<engine::AudioClip> RandomClipCrashes() const;
  bool broken() const { return numHitPoint <= 0; }

  void Awake() override;
  void Start() override;

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
  engine::Routine Destruction();
};
