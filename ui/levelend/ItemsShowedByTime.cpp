/*
 * Shows a button group by activating its object and switches all its buttons' interactability
 * together.
 */
#include "ui/levelend/ItemsShowedByTime.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "ui/framework/MenuGUI.h"

void ItemsShowedByTime::StartShowed() { gameObject()->SetActive(true); }

MyGUI::Controllers::MenuGUI* ItemsShowedByTime::getMenuGUI() const {
  return GetComponent<MyGUI::Controllers::MenuGUI>();
}

void ItemsShowedByTime::SetInteractable(bool on) {
  for (engine::GameObject* g : buttons) {
    if (!g) continue;
    engine::Button* b = g->GetComponent<engine::Button>();
    // An entry may be only a holder, so its children are searched when it has no button itself.
    if (!b) b = g->GetComponentInChildren<engine::Button>(true);
    if (b) b->setInteractable(on);
  }
}
