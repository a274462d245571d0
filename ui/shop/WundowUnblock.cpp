/*
 * Shows a notice with a pack's name and keeps a callback for when it is dismissed. The static Show
 * finds the live window and passes the label and callback to show, which sets the text and then
 * opens through the base window. Build makes the picture and wires "Ok" to Close, which runs what
 * show handed over.
 */
#include "ui/shop/WundowUnblock.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/KeptWindow.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/ScreenLook.h"
#include "ui/framework/SpriteOnShow.h"
#include "ui/shop/PrizePictures.h"

using glm::vec2;
using glm::vec4;

void WundowUnblock::Awake() { KeepFirstWindow(this, instance); }

void WundowUnblock::Show(const std::string& label, Utils::Delegates::Callback next) {
  if (WundowUnblock* w = instance.get()) w->show(label, std::move(next));
}

// A notice under a hidden parent counts as closed, even when its own object is switched on.
bool WundowUnblock::Opened() {
  WundowUnblock* w = instance.get();
  return w && w->gameObject()->activeInHierarchy();
}

// The text is set before opening, so the notice does not appear with the previous pack's name. The
// callback is moved on, so `next` must not be used here afterwards.
void WundowUnblock::show(const std::string& label, Utils::Delegates::Callback next) {
  if (labelPack) labelPack->setText(label);
  open(std::move(next));
}

WundowUnblock* WundowUnblock::Build(engine::GameObject* parent) {
  engine::GameObject* root = engine::ui::Node("WundowUnblock", parent, vec2(0), vec2(0), vec2(0.5f));
  root->GetComponent<engine::RectTransform>()->Stretch();
  MenuLook::Veil(root, 0.7f);
  engine::GameObject* panel = MenuLook::Panel(root, "Panel", vec2(660, 560), vec2(0, 0), 0x1d3557fa, 0xffd166ff);
  // Rays, gift and symbol are made in this order because later children draw over earlier ones.
  SpriteOnShow::On(engine::ui::Image("Rays", panel, vec2(440, 440), vec2(0, 40), vec4(1)), PrizePictures::Rays);
  SpriteOnShow::On(engine::ui::Image("Gift", panel, vec2(210, 210), vec2(0, 10), vec4(1)),
                   [] { return PrizePictures::OpenPresent(PrizePictures::Kind::Gold); });
  // The endless mode the pack opens, rising out of the gift.
  ScreenLook::Picture(panel, "Infinity", ScreenIcons::Icon::Infinity, vec2(130, 130), vec2(0, 112), MenuLook::kGold);
  engine::Text* title = MenuLook::Caption(panel, "Pack", vec2(600, 70), vec2(0, 215), 52);
  title->color = MenuLook::kGold;
  // Keeps the name on one line; a second line would run down towards the symbol below it.
  title->wrap = false;
  engine::Text* unlocked = MenuLook::Caption(panel, "Unlocked", vec2(600, 50), vec2(0, -130), 34, 180);
  unlocked->color = vec4(1);
  MyGUI::Controllers::ItemGUI* ok =
      MenuLook::IconButton(panel, "Ok", MenuIcons::Icon::Ok, vec2(0, -208), MenuLook::kGreen, 96);
  auto* window = root->AddComponent<WundowUnblock>();
  // show writes the pack's name here; the "Unlocked" line under it stays as built.
  window->labelPack = title;
  ok->GetComponent<engine::Button>()->onClick.AddListener({window, &WundowUnblock::Close});
  MenuLook::Menu(root, {ok});
  return window;
}
