/*
 * Gives each listed tab a link back to this manager, and closes all but the one being opened.
 */
#include "ui/framework/TabItemGUIManager.h"

#include "ui/framework/TabItemGUI.h"

namespace MyGUI::Controllers {

void TabItemGUIManager::InitTabs() {
  for (TabItemGUI* t : tabs)
    if (t) t->SetManager(this);
}

void TabItemGUIManager::CloseOtherTabs(TabItemGUI* tab) {
  for (TabItemGUI* t : tabs)
    if (t && t != tab) t->CloseThisTab();
}

}  // namespace MyGUI::Controllers
