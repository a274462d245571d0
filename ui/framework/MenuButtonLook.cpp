/*
 * Hooks into the item's select and unselect listeners for scale, and polls the button each update
 * for the icon colour, since the two change independently.
 */
#include "ui/framework/MenuButtonLook.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/UIImage.h"
#include "foundation/StateItemForPlatform.h"
#include "ui/framework/ItemGUI.h"

void MenuButtonLook::Awake() {
  if (!button) button = GetComponent<engine::Button>();
  if (auto* item = GetComponent<MyGUI::Controllers::ItemGUI>()) {
    item->AddListenerSelect({this, &MenuButtonLook::Grow});
    item->AddListenerUnselect({this, &MenuButtonLook::Shrink});
  }
}

void MenuButtonLook::Grow(engine::GameObject*) {
  if (!StateItemForPlatform::IsMobile()) transform().setLocalScale(glm::vec3(kSelectedScale, kSelectedScale, 1));
}

void MenuButtonLook::Shrink(engine::GameObject*) { transform().setLocalScale(glm::vec3(1)); }

void MenuButtonLook::Update() {
  // A missing button counts as not interactable and greys the icon. lastInteractable_ starts at
  // -1, matching neither value, so the first update always sets the colour.
  const int now = button && button->interactable() ? 1 : 0;
  if (now == lastInteractable_) return;
  lastInteractable_ = now;
  if (icon) icon->color = now ? glm::vec4(1) : glm::vec4(0.55f, 0.55f, 0.55f, 0.7f);
}
