#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

namespace engine {
class BoxCollider;
class LineStrip;
class Transform;
}  // namespace engine

// A beam along -x (vectorX) or +z from its start, reaching its end point less one unit. Each
// physics step while shown it stops at the nearest solid in its way: the mower there pays
// energyDamage through its crash rule at every step, a monster is turned back once each time
// it steps in. Its own trigger along the beam tells thorns and force fields they meet a laser.
class Laser : public engine::Component {
 public:
  static constexpr float HEIGHT = 0.5f;

  engine::LineStrip* lineRender = nullptr;
  engine::LineStrip* glowRender = nullptr;  // a soft halo drawn to the same length
  engine::Transform* start = nullptr;
  engine::Transform* startFinishPoint = nullptr;
  bool vectorX = true;
  float energyDamage = 0.25f;
  glm::vec3 position{0};
  glm::vec3 direction{-1, 0, 0};
  float maxLength = 0;
  engine::Transform* pointContact = nullptr;
  std::vector<engine::RaycastHit> hits;
  engine::GameObject* objectCollide = nullptr;
  float minDist = 0;
  float dist = 0;
  float sizeLaser = 0;
  engine::BoxCollider* beamCollider = nullptr;

  void UpdateLaserState();
  void UpdateLaserLength();

  void Awake() override;
  void OnEnable() override;
  void FixedUpdate() override;

  BM_CLONEABLE(Laser)

 private:
  engine::Weak<engine::GameObject> turnedBack_;  // the monster sent back while it stays in the beam
};
