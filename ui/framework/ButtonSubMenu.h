#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// A drop-down: its button shows or hides a group of objects; opening it closes the sub-menus it
// lists, and `close` closes it.
class ButtonSubMenu : public engine::Component {
 public:
  BM_CLONEABLE(ButtonSubMenu)

  std::vector<ButtonSubMenu*> disableMenus;
  std::vector<engine::GameObject*> objectsMenu;
  engine::GameObject* iconActiveState = nullptr;
  engine::GameObject* iconUnActiveState = nullptr;
  bool stateOpen = true;

  void Open();
  void Close();

  void Awake() override { Close(); }
  void OnEnable() override;
  void OnDisable() override;
};
