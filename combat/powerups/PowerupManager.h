#pragma once
#include "combat/powerups/Powerup.h"
#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

namespace Powerups {

class PowerupContainer;

// Drops the level's pickup boxes on random free cells: the first 30 to 120 s into play, then
// every 180 s, up to the level's limit.
class PowerupManager : public engine::Component {
 public:
  static Powerup::TypePowerup NextPowerup();

  void ActivatePowerupManager();
  // Null when no free cell is left or the kind has no box; the schedule counts it all the same.
  PowerupContainer* CreatePowerupContainer(Powerup::TypePowerup typePowerup);
  int dropped() const { return dropped_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Routine Schedule();
  engine::AudioSource* audioSource_ = nullptr;
  bool listening_ = false;
  int dropped_ = 0;
};

}  // namespace Powerups
