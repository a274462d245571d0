#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine
class ExplosionWavePart;

// A bomb's blast: a flame segment on the bomb's cell and rays of three along the four axes,
// shown from the centre outward one ring every 0.05 s of game time. Each showing is a fresh
// blast (every segment alight again); with lifeTime above 0 it puts itself out after that long.
class BombExplosion : public engine::Component {
 public:
  static constexpr int RAY = 3;
  static constexpr float STEP_SECONDS = 0.05f;

  // Centre first, then ring by ring (right, forward, left, back in each ring).
  std::vector<ExplosionWavePart*> segments;
  float lifeTime = 1;
  engine::AudioSource* audioSource = nullptr;

  // A blast under parent at the local position, hidden, with its look and sound.
  static BombExplosion* Create(engine::Transform* parent, const glm::vec3& localPosition);

  void OnEnable() override;
  void OnDisable() override;

  BM_CLONEABLE(BombExplosion)

 private:
  engine::Routine Spread();
};
