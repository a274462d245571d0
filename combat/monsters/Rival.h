#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Routine.h"
#include "level/grid/IGameElement.h"
#include "level/grid/IRival.h"

namespace engine {
class GameObject;
}
class AnimalWalking;
class HealthIndicator;
class RespawnTimer;

// A monster: a grid element of kind "Rival" with health and a walker. Every hit comes through
// Damage; at no health it blows up, its ghost counts down where it will return, and the kill
// counts for the achievements while the level is played.
class Rival : public IGameElement, public IRival {
 public:
  static constexpr const char* EXPLOSION_PATH = "SpecialEffects/ExplosionMobile";
  static constexpr const char* DISABLE_MODE_BOMB_AFTER_BOOM = "disable_mode_bomb_after_boom";
  static constexpr const char* ATOMIC_BOMB_BOOM = "atomic_bomb_boom";
  static constexpr int8_t RAM_DAMAGE = 9;

  // The five names that make a monster a boss.
  static bool IsBossName(const std::string& name);

  engine::GameObject* explosion = nullptr;
  RespawnTimer* respawnTimer = nullptr;
  int8_t numHealth = 1;
  int8_t maxHealth = 1;
  std::optional<glm::vec3> pointReincarnation;
  AnimalWalking* animalWalking = nullptr;
  bool useInGame = true;
  uint8_t timeToRespawn = 5;
  bool notRespawned = false;  // handed to its marker: once dead it stays dead
  HealthIndicator* healthGUI = nullptr;
  bool firstEnable = true;
  bool immunityFromGunRival = false;
  // Game time of the last kill counted for the achievements.
  static inline float LastTimeKill = -10;

  int8_t NumHealth() const { return numHealth; }
  bool isBoss() const override;
  void Damage(int8_t damage, bool fromGunRival) override;
  // Dies at once, whatever its health; nothing while it waits to come back.
  void boomRival();
  void goToLastPoint() override;
  void ShowHealth();
  void explode();
  void disableImmunityGun() { immunityFromGunRival = false; }
  float getVelocity() const;
  void pauseMoving();
  void continiueMoving();
  bool dead() const;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& c) override;

  Rival() = default;
  Rival(const Rival& o)
      : IGameElement(o), numHealth(o.numHealth), useInGame(o.useInGame), timeToRespawn(o.timeToRespawn) {}
  BM_CLONEABLE(Rival)

 private:
  void Bumped(engine::GameObject& other);
  engine::Routine ImmunityEnds();
  bool listening_ = false;
};
