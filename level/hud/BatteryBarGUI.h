#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}  // namespace engine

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
