#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
class ParticleEmitter;
}  // namespace engine
class AnimalWalking;
class Thorns;

// The thorn boss: at every waypoint it stops, turns to yaw 90 over about a second, quakes, and
// 2 s later raises its thorn traps on random free or grass cells; 3 s later (in play) they sink
// and it walks on. The first choice of a waypoint at "startGame" walks straight on.
class BossBigMongrass : public engine::Component {
 public:
  static constexpr const char* QUAKE = "cameraShakeBossMongrass";

  AnimalWalking* animalWalking = nullptr;
  std::vector<Thorns*> thorns;
  engine::Animator* animator = nullptr;
  uint8_t numThorns = 50;
  engine::ParticleEmitter* particleSystem = nullptr;
  engine::GameObject* soundEarthquake = nullptr;

  void Action();
  void StartAction();
  void ContinueWalk();
  void InitThorns();
  int Raised() const;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  BossBigMongrass() = default;
  BossBigMongrass(const BossBigMongrass& o) : engine::Component(o), numThorns(o.numThorns) {}
  BM_CLONEABLE(BossBigMongrass)

 private:
  engine::Routine ListSpots();
  engine::Routine RaiseThorns();
  bool awake_ = false;
};
