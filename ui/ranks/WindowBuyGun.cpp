#include "ui/ranks/WindowBuyGun.h"

#include <SDL.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/StateItemForPlatform.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/KeptWindow.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/SpriteOnShow.h"
#include "ui/framework/WindowMessage.h"
#include "ui/ranks/SkillStickers.h"
#include "ui/ranks/WindowNewRank.h"
#include "ui/shop/WundowUnblock.h"

void WindowBuyGun::Awake() { KeepFirstWindow(this, instance); }

void WindowBuyGun::Open() {
  if (WindowBuyGun* w = instance.get()) w->gameObject()->SetActive(true);
}

bool WindowBuyGun::Opened() {
  WindowBuyGun* w = instance.get();
  return w && w->gameObject()->activeInHierarchy();
}

void WindowBuyGun::close() { gameObject()->SetActive(false); }

void WindowBuyGun::Update() {
  const std::string platform =
      StateItemForPlatform::PlatformName.empty() ? SDL_GetPlatform() : StateItemForPlatform::PlatformName;
  if (platform == "Android" && engine::Input::GetKeyDown(SDLK_ESCAPE) && !othersOpen_) close();
}

void WindowBuyGun::LateUpdate() {
  othersOpen_ = WundowUnblock::Opened() || WindowMessage::Opened() || WindowNewRank::Opened();
}

WindowBuyGun* WindowBuyGun::Build(engine::GameObject* parent) {
  using glm::vec2;
  engine::GameObject* root = engine::ui::Node("WindowBuyGun", parent, vec2(0), vec2(0), vec2(0.5f));
  root->GetComponent<engine::RectTransform>()->Stretch();
  MenuLook::Veil(root, 0.7f);
  engine::GameObject* panel = MenuLook::Panel(root, "Panel", vec2(760, 520), vec2(0, 0));
  SpriteOnShow::On(engine::ui::Image("Drone", panel, vec2(320, 160), vec2(0, 150), glm::vec4(1)), SkillStickers::Drone);
  MyGUI::Controllers::ItemGUI* closeButton =
      MenuLook::IconButton(panel, "Close", MenuIcons::Icon::Close, vec2(330, 210), MenuLook::kRed, 84);
  auto* window = root->AddComponent<WindowBuyGun>();
  closeButton->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowBuyGun::close});
  MenuLook::Menu(root, {closeButton});
  return window;
}

void ButtonBuyGun::Awake() {
  if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener({this, &ButtonBuyGun::openShopGun});
}
