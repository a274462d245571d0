#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine
namespace MyGUI::Controllers {
class MenuGUI;
}

// A screen's button group: shown as one, and blocked (not interactable) until the screen lets
// the player act.
class ItemsShowedByTime : public engine::Component {
 public:
  BM_CLONEABLE(ItemsShowedByTime)
  std::vector<engine::GameObject*> buttons;
  float delay = 0.3f;

  void StartShowed();
  void BlockButtons() { SetInteractable(false); }
  void UnblockButtons() { SetInteractable(true); }
  MyGUI::Controllers::MenuGUI* getMenuGUI() const;

 private:
  void SetInteractable(bool on);
};
