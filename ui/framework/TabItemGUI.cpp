/*
 * Opens a tab's page when its menu item is selected or its button clicked, after its manager has
 * closed the other tabs.
 */
#include "ui/framework/TabItemGUI.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/TabItemGUIManager.h"

namespace MyGUI::Controllers {

void TabItemGUI::Awake() {
  if (auto* item = GetComponent<ItemGUI>()) item->AddListenerSelect({this, &TabItemGUI::SelectItemGUI});
  if (auto* button = GetComponent<engine::Button>()) button->onClick.AddListener({this, &TabItemGUI::OpenThisTab});
}

void TabItemGUI::OpenThisTab() {
  // A tab without a manager does not open, so the manager must have run InitTabs or been set by
  // hand.
  if (!tabItemGUIManager) return;
  tabItemGUIManager->CloseOtherTabs(this);
  if (content) content->SetActive(true);
  if (activateSubstrate) activateSubstrate->SetActive(true);
}

void TabItemGUI::CloseThisTab() {
  if (content) content->SetActive(false);
  if (activateSubstrate) activateSubstrate->SetActive(false);
}

}  // namespace MyGUI::Controllers
