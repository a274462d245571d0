/*
 * Shows or hides a group of objects and swaps two icons to match, with stateOpen as the record of
 * which. Open works as a toggle, and the `close` command is heard only while the component is
 * enabled.
 */
#include "ui/framework/ButtonSubMenu.h"

#include "engine/core/GameObject.h"
#include "level/input/ControlManager.h"
#include "ui/framework/Shown.h"

using Controls::ControlManager;

void ButtonSubMenu::Open() {
  if (stateOpen) {
    Close();
    return;
  }
  stateOpen = true;
  for (engine::GameObject* g : objectsMenu) SetShown(g, true);
  // Close does not touch other menus, so two menus can list each other without calling back and
  // forth.
  for (ButtonSubMenu* m : disableMenus)
    if (m) m->Close();
  SetShown(iconActiveState, true);
  SetShown(iconUnActiveState, false);
}

void ButtonSubMenu::Close() {
  // stateOpen starts as true, so the Close in Awake gets past this line and hides the menu.
  if (!stateOpen) return;
  stateOpen = false;
  for (engine::GameObject* g : objectsMenu) SetShown(g, false);
  SetShown(iconActiveState, false);
  SetShown(iconUnActiveState, true);
}

void ButtonSubMenu::OnEnable() {
  ControlManager::AddListener(ControlManager::CommandType::close, {this, &ButtonSubMenu::Close});
}
void ButtonSubMenu::OnDisable() {
  ControlManager::RemoveListener(ControlManager::CommandType::close, {this, &ButtonSubMenu::Close});
}
