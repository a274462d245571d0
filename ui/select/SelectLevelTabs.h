#pragma once
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
namespace MyGUI::Controllers {
class ItemGUI;
class MenuGUI;
class TabItemGUI;
}  // namespace MyGUI::Controllers

// The level selection's three pages (campaign, Christmas, endless) as tabs. The page of the
// current level set opens first. Moving up onto the tabs lands on the open one, so only a move
// along the tabs (or the pointer) changes the page.
class SelectLevelTabs : public engine::Component {
 public:
  BM_CLONEABLE(SelectLevelTabs)
  MyGUI::Controllers::MenuGUI* menu = nullptr;
  std::vector<MyGUI::Controllers::ItemGUI*> tabItems;
  std::vector<MyGUI::Controllers::TabItemGUI*> tabs;
  // What is selected when a page opens at the start (the campaign's start item is its own).
  std::vector<MyGUI::Controllers::ItemGUI*> startItems;
  int open = 0;

  // The page of a level set: 0 the campaign, 1 Christmas, 2 endless.
  static int TabOf(const std::string& type);

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void OnTabSelected(engine::GameObject* tab);
  int IndexOf(const engine::GameObject* tab) const;
  bool onTabs_ = false;
  bool redirecting_ = false;
};
