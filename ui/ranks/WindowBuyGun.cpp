/*
 * Builds and runs the drone-gun window. Build assembles a full-screen veil, a panel with the
 * drone, a small drawn scene of the gun firing, the fire controls and a close button; Open and
 * close then merely switch the root object on and off. Open and Opened reach the window through
 * the weak `instance`. Update and LateUpdate work as a pair for the Android back key, the one
 * recording what the other needs in the next frame.
 */
#include "ui/ranks/WindowBuyGun.h"

#include <SDL.h>

#include <cmath>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/StateItemForPlatform.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/KeptWindow.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/ScreenIcons.h"
#include "ui/framework/ScreenLook.h"
#include "ui/framework/SpriteOnShow.h"
#include "ui/framework/WindowMessage.h"
#include "ui/ranks/SkillStickers.h"
#include "ui/ranks/WindowNewRank.h"
#include "ui/shop/WundowUnblock.h"

void WindowBuyGun::Awake() { KeepFirstWindow(this, instance); }

void WindowBuyGun::Open() {
  // Does nothing when no window exists, so callers need not check first.
  if (WindowBuyGun* w = instance.get()) w->gameObject()->SetActive(true);
}

bool WindowBuyGun::Opened() {
  WindowBuyGun* w = instance.get();
  // Asks for activeInHierarchy, so a window under an inactive parent counts as closed.
  return w && w->gameObject()->activeInHierarchy();
}

void WindowBuyGun::close() { gameObject()->SetActive(false); }

void WindowBuyGun::Update() {
  // A non-empty PlatformName overrides the platform SDL reports.
  const std::string platform =
      StateItemForPlatform::PlatformName.empty() ? SDL_GetPlatform() : StateItemForPlatform::PlatformName;
  if (platform == "Android" && engine::Input::GetKeyDown(SDLK_ESCAPE) && !othersOpen_) close();
}

void WindowBuyGun::LateUpdate() {
  // Sampled after the updates of the frame. Asking in Update instead would make the answer depend
  // on whether the other window had already handled the same key press and closed itself.
  othersOpen_ = WundowUnblock::Opened() || WindowMessage::Opened() || WindowNewRank::Opened();
}

namespace {

using glm::vec2;
using glm::vec4;

// What the gun does, drawn: the drone over a strip of lawn firing its three-shot fan at
// three monsters.
void ShotsOnTheLawn(engine::GameObject* panel, vec2 pos) {
  engine::GameObject* lawn = MenuLook::Panel(panel, "Lawn", vec2(640, 200), pos, 0x4caf50ff, 0x2e7d32ff);
  // Passes the function, not a sprite. Drone keeps a single sprite, so this small picture and the
  // large one in the title share it.
  SpriteOnShow::On(engine::ui::Image("Drone", lawn, vec2(140, 70), vec2(-240, 0), vec4(1)), SkillStickers::Drone);
  // The muzzle, just right of the drone picture, whose right edge is at -170. Shots and monsters
  // are placed along rays from this point.
  const vec2 gun(-165, 0);
  constexpr float kFan[3] = {12, 0, -12};  // degrees from the heading
  for (int i = 0; i < 3; ++i) {
    const float a = glm::radians(kFan[i]);
    const vec2 dir(std::cos(a), std::sin(a));
    for (int k = 0; k < 3; ++k) {
      // Shots sit 90, 165 and 240 along the ray, with the monster at 345. At 12 degrees that puts
      // the monster about 72 above the middle; half its 52 height brings it to 98, just inside the
      // lawn's half height of 100. A wider fan or longer ray would push it over the edge.
      engine::GameObject* b =
          engine::ui::Image("Shot", lawn, vec2(26, 10), gun + dir * (90.0f + 75.0f * k), MenuLook::kGold);
      // Turns the long side of the shot along its own ray.
      b->transform().setLocalEulerAngles(glm::vec3(0, 0, kFan[i]));
    }
    ScreenLook::Picture(lawn, "Monster", ScreenIcons::Icon::MonsterHead, vec2(52), gun + dir * 345.0f,
                        vec4(0.55f, 0.85f, 0.3f, 1));
  }
}

// How to fire: the keyboard's key and the pad's button.
void FireControls(engine::GameObject* panel, vec2 pos) {
  engine::GameObject* row = engine::ui::Node("Controls", panel, vec2(300, 80), pos, vec2(0.5f));
  engine::GameObject* key = MenuLook::Panel(row, "Key", vec2(72, 64), vec2(-60, 0), 0xf1f3f5ff, 0x8d99aeff);
  engine::Text* keyName = MenuLook::Caption(key, "Label", vec2(60, 56), vec2(0, 6), 40);
  keyName->color = vec4(0.15f, 0.17f, 0.22f, 1);
  keyName->setText(",");
  engine::GameObject* pad = MenuLook::Picture(row, "Pad", MenuIcons::Icon::RoundBase, vec2(68), vec2(60, 0),
                                              MenuLook::kGreen);
  MenuLook::Caption(pad, "Label", vec2(60, 56), vec2(0, 2), 34)->setText("A");
}

}  // namespace

WindowBuyGun* WindowBuyGun::Build(engine::GameObject* parent) {
  engine::GameObject* root = engine::ui::Node("WindowBuyGun", parent, vec2(0), vec2(0), vec2(0.5f));
  root->GetComponent<engine::RectTransform>()->Stretch();
  MenuLook::Veil(root, 0.7f);
  engine::GameObject* panel = MenuLook::Panel(root, "Panel", vec2(760, 520), vec2(0, 0));
  SpriteOnShow::On(engine::ui::Image("Drone", panel, vec2(320, 160), vec2(0, 150), glm::vec4(1)), SkillStickers::Drone);
  ShotsOnTheLawn(panel, vec2(0, -40));
  FireControls(panel, vec2(0, -190));
  MyGUI::Controllers::ItemGUI* closeButton =
      MenuLook::IconButton(panel, "Close", MenuIcons::Icon::Close, vec2(330, 210), MenuLook::kRed, 84);
  auto* window = root->AddComponent<WindowBuyGun>();
  // Bound to this very window, so the listener can only be added once the component exists.
  closeButton->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowBuyGun::close});
  MenuLook::Menu(root, {closeButton});
  return window;
}

void ButtonBuyGun::Awake() {
  // Needs a Button on the same object; without one nothing is attached and the window is not
  // opened from here.
  if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener({this, &ButtonBuyGun::openShopGun});
}
