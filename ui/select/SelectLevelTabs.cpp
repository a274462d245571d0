/*
 * Keeps the open page and the menu's selection in step. Start opens the current set's page and
 * selects its start item; after that OnTabSelected decides for each selected tab. LateUpdate notes
 * whether the selection stands on a tab, so until the next LateUpdate onTabs_ still tells where a
 * move came from.
 */
#include "ui/select/SelectLevelTabs.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "foundation/LevelManager.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/TabItemGUI.h"

using MyGUI::Controllers::ItemGUI;

int SelectLevelTabs::TabOf(const std::string& type) {
  if (type == LevelManager::CHRISMTAS) return 1;
  if (type == LevelManager::DYNAMICAL) return 2;
  return 0;
}

void SelectLevelTabs::Awake() {
  for (ItemGUI* t : tabItems)
    if (t) t->AddListenerSelect({this, &SelectLevelTabs::OnTabSelected});
}

void SelectLevelTabs::Start() {
  open = TabOf(LevelManager::CurrentType());
  if (open < static_cast<int>(tabs.size()) && tabs[static_cast<size_t>(open)])
    tabs[static_cast<size_t>(open)]->OpenThisTab();
  ItemGUI* start = open < static_cast<int>(startItems.size()) ? startItems[static_cast<size_t>(open)] : nullptr;
  if (start && menu) {
    menu->setStartItem(start);
    start->selectThisItem();
  }
}

void SelectLevelTabs::LateUpdate() {
  const ItemGUI* current = menu ? menu->currentItem() : nullptr;
  onTabs_ = current && IndexOf(current->gameObject()) >= 0;
}

int SelectLevelTabs::IndexOf(const engine::GameObject* tab) const {
  for (size_t i = 0; i < tabItems.size(); ++i)
    if (tabItems[i] && tabItems[i]->gameObject() == tab) return static_cast<int>(i);
  return -1;
}

void SelectLevelTabs::OnTabSelected(engine::GameObject* tab) {
  const int i = IndexOf(tab);
  // Select events raised while the selection is being put back are dropped here, or the redirect
  // could answer itself.
  if (i < 0 || redirecting_) return;
  const auto* button = tab->GetComponent<engine::Button>();
  const bool pointer = button && button->hovered();
  // With page 0 open, a move up from a cell to tab 2 finds onTabs_ false and goes back to 0; a
  // move from tab 1 to 2 finds it true and keeps 2.
  if (onTabs_ || pointer || i == open) {
    open = i;
    return;
  }
  // Arrived from below: back to the page that was open.
  redirecting_ = true;
  if (tabs[static_cast<size_t>(open)]) tabs[static_cast<size_t>(open)]->OpenThisTab();
  if (tabItems[static_cast<size_t>(open)]) tabItems[static_cast<size_t>(open)]->selectThisItem();
  redirecting_ = false;
}
