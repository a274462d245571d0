/*
 * Keeps the controller that woke last where the static calls can reach it, along with the gauge
 * pointer they need; until both are set, those calls have no effect.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "level/hud/FuelGUI.h"

// The static entry through which the mower's fuel drives the gauge.
class FuelGUIController : public engine::Component {
 public:
  FuelGUI* gui = nullptr;

  static FuelGUIController* instance() { return instance_.get(); }
  static void Init(int lowPercentFuel);
  static void FuelIndicate(float count);
  static void FuelPowerupIndicate(float count);
  static void SelectBigBattery();

  void Awake() override { instance_ = this; }

 private:
  static inline engine::Weak<FuelGUIController> instance_;
};
