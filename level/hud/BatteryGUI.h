#pragma once
#include "engine/core/Component.h"
#include "level/hud/BatteryBarGUI.h"

// One battery picture of at least three bars, with an optional power-up bar.
class BatteryGUI : public engine::Component {
 public:
  BatteryBarGUI* bars[4] = {};
  int barCount = 3;
  BatteryBarGUI* barAdditional = nullptr;

  void ActivateAllBars();
  void DeactivateBar(int numBar);
  void ActivateBar(int number);
  bool BarActived(int number) const;
  bool BarAdditionalActived() const;
  void DeactivateAdditionalBar();
  void SetGreenColor();
  void SetYellowColor();
  void SetRedColor();

 private:
  template <class F>
  void AllBars(F f);
};
