#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "level/hud/BatteryGUI.h"

namespace engine {
class AudioSource;
class ClipRequest;
class GameObject;
}  // namespace engine

// The in-level fuel gauge: a battery picture over a substrate whose look follows the fuel.
class FuelGUI : public engine::Component {
 public:
  static constexpr const char* MULCT_COLOR = "Fuel_MULCT_COLOR";
  static constexpr const char* LOW_COLOR = "Fuel_LOW_COLOR";
  static constexpr const char* MIDDLE_COLOR = "Fuel_MIDDLE_COLOR";
  static constexpr const char* NORMAL_COLOR = "Fuel_normal_color";

  engine::GameObject* normalSubstrate = nullptr;
  engine::GameObject* yellowSubstrate = nullptr;
  engine::GameObject* redSubstrate = nullptr;
  BatteryGUI* battery3Bars = nullptr;
  BatteryGUI* battery4Bars = nullptr;
  BatteryGUI* battery = nullptr;
  int percentFuel = 100;
  int lowPercentFuel = 30;
  bool ignoreNexSoundBatteryLow = false;
  static constexpr const char* LOW_SOUND = "batteryLow";
  // Plays the low-battery clip.
  engine::AudioSource* audioSource = nullptr;
  // The clip, made in the background when the gauge wakes; on the source once made.
  bool lowSoundReady() const;

  void fuelIndicate(float numFuel);
  void Select3BarsBattery();
  void Select4BarsBattery();
  void normalColor();
  void middleColor();
  void lowColor();
  void mulctColor();
  void PlaySoundBatteryLow();
  void init(int low) { lowPercentFuel = low; }
  void DeactivatePowerupBar();

  // The substrate shown now, or null.
  engine::GameObject* shownSubstrate() const;

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void Substrate(engine::GameObject* shown);
  void Sound();
  void TakeLowClip();
  std::shared_ptr<engine::ClipRequest> lowClip_;
};
