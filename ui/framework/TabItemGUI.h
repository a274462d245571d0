#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

namespace MyGUI::Controllers {

class TabItemGUIManager;

// A menu item that is a tab: selecting or clicking it shows its page and closes the others.
class TabItemGUI : public engine::Component {
 public:
  BM_CLONEABLE(TabItemGUI)
  engine::GameObject* content = nullptr;
  TabItemGUIManager* tabItemGUIManager = nullptr;
  engine::GameObject* activateSubstrate = nullptr;

  void SelectItemGUI(engine::GameObject*) { OpenThisTab(); }
  void OpenThisTab();
  void CloseThisTab();
  void SetManager(TabItemGUIManager* manager) { tabItemGUIManager = manager; }

  void Awake() override;
};

}  // namespace MyGUI::Controllers
