#pragma once
#include "engine/core/Component.h"
#include "foundation/PowerupsData.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Powerups {

// The on-screen button of one consumable: shown once the consumable is learned, pressed once a
// level, then hidden until the level is loaded again. Its command (the shield's and the wave's)
// presses it too.
class ButtonAdditionalPowerup : public engine::Component {
 public:
  PowerupsData::TypePowerup typePowerup = PowerupsData::TypePowerup::Battery;

  void UpdateStateButton();
  void UsePowerup();
  void Hide();
  bool used() const { return used_; }

  void Awake() override;
  void OnDestroy() override;

  // The three round buttons on the right edge of the level's canvas.
  static void BuildAll(engine::GameObject* canvas);

 private:
  void onCommand();
  bool clickAdded_ = false;
  bool commandAdded_ = false;
  bool used_ = false;
};

}  // namespace Powerups
