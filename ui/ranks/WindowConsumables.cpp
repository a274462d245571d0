#include "ui/ranks/WindowConsumables.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"

namespace {
constexpr int kPowerupsPhrase = 38;
}

void WindowConsumables::Open() {
  if (WindowConsumables* w = instance.get()) w->gameObject()->SetActive(true);
}

void WindowConsumables::Close() {
  if (WindowConsumables* w = instance.get()) w->gameObject()->SetActive(false);
}

bool WindowConsumables::Opened() {
  WindowConsumables* w = instance.get();
  return w && w->gameObject()->activeInHierarchy();
}

WindowConsumables* WindowConsumables::Build(engine::GameObject* parent) {
  using glm::vec2;
  engine::GameObject* root = engine::ui::Node("WindowConsumables", parent, vec2(0), vec2(0), vec2(0.5f));
  root->GetComponent<engine::RectTransform>()->Stretch();
  MenuLook::Veil(root, 0.7f);
  engine::GameObject* panel = MenuLook::Panel(root, "Panel", vec2(760, 520), vec2(0, 0));
  engine::Text* title = MenuLook::Caption(panel, "Title", vec2(600, 50), vec2(0, 200), 34, kPowerupsPhrase);
  title->color = MenuLook::kGold;
  MyGUI::Controllers::ItemGUI* closeButton =
      MenuLook::IconButton(panel, "Close", MenuIcons::Icon::Close, vec2(330, 210), MenuLook::kRed, 84);
  auto* window = root->AddComponent<WindowConsumables>();
  closeButton->GetComponent<engine::Button>()->onClick.AddListener(engine::Delegate<void()>(&WindowConsumables::Close));
  MenuLook::Menu(root, {closeButton});
  return window;
}
