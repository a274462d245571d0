#pragma once
#include "combat/powerups/Powerup.h"
#include "engine/core/Object.h"
#include "level/grid/IGameElement.h"

namespace engine {
class AudioSource;
class GameObject;
class TextMesh;
}  // namespace engine

namespace Powerups {

// A pickup box on a lawn cell (kind "Energy"): it waits 30 s of game time with a countdown over
// it, then sinks away; the mower that drives into it gets the box's kind.
class PowerupContainer : public IGameElement {
 public:
  BM_CLONEABLE(PowerupContainer)
  using IGameElement::destroy;

  static constexpr int LIFE_SECONDS = 30;
  static constexpr const char* PICKUP_SOUND = "powerupPickup";

  engine::TextMesh* labelTime = nullptr;
  engine::GameObject* spEffectShow = nullptr;
  engine::GameObject* labelNew = nullptr;
  engine::AudioSource* audioSource = nullptr;
  Powerup::TypePowerup typePowerup = Powerup::TypePowerup::GunNormal;

  void Init();
  // A box the layout put there: it holds its cell and waits for the mower, with no countdown.
  bool placedByLayout = false;
  bool IsPowerupOpened() const;
  static void PowerupOpen(Powerup::TypePowerup typePowerup);
  void CorrectPositionsLabels();
  void ApplyPowerup();
  void DestroyPowerup();
  void destroy() override;
  bool picked() const { return picked_; }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Countdown();
  engine::Routine HideAway();
  bool picked_ = false;
  bool registered_ = false;
  float spin_ = 0;
  engine::RoutineHandle countdown_;
};

}  // namespace Powerups
