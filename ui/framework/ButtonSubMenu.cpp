#include "ui/framework/ButtonSubMenu.h"

#include "engine/core/GameObject.h"
#include "level/input/ControlManager.h"

using Controls::ControlManager;

namespace {
void Show(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void ButtonSubMenu::Open() {
  if (stateOpen) {
    Close();
    return;
  }
  stateOpen = true;
  for (engine::GameObject* g : objectsMenu) Show(g, true);
  for (ButtonSubMenu* m : disableMenus)
    if (m) m->Close();
  Show(iconActiveState, true);
  Show(iconUnActiveState, false);
}

void ButtonSubMenu::Close() {
  if (!stateOpen) return;
  stateOpen = false;
  for (engine::GameObject* g : objectsMenu) Show(g, false);
  Show(iconActiveState, false);
  Show(iconUnActiveState, true);
}

void ButtonSubMenu::OnEnable() {
  ControlManager::AddListener(ControlManager::CommandType::close, {this, &ButtonSubMenu::Close});
}
void ButtonSubMenu::OnDisable() {
  ControlManager::RemoveListener(ControlManager::CommandType::close, {this, &ButtonSubMenu::Close});
}
