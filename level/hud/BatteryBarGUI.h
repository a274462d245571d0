#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// One bar of a battery picture: a green, a yellow and a red picture, or none when dark.
class BatteryBarGUI : public engine::Component {
 public:
  engine::GameObject* greenColor = nullptr;
  engine::GameObject* yellowColor = nullptr;
  engine::GameObject* redColor = nullptr;
  bool deactivate = false;

  bool Activated() const { return !deactivate; }
  void SetGreenColor() { Show(greenColor); }
  void SetYellowColor() { Show(yellowColor); }
  void SetRedColor() { Show(redColor); }
  void Deactivate();
  void Activate();

  // The picture shown now, or null when dark.
  engine::GameObject* shown() const;

 private:
  void Show(engine::GameObject* picture);
};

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
