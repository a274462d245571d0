/*
 * Builds the power-ups window and switches it on and off through the static `instance`. Build
 * registers the sticker art, lays out a veil and a panel, and fills the panel with a title, a
 * blurb and three cards, each holding a skill cell made by WindowSkills and a name. Open, Close
 * and Opened do nothing or report false while no window exists.
 */
#include "ui/ranks/WindowConsumables.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/ranks/SkillStickers.h"
#include "ui/ranks/WindowSkills.h"

namespace {
constexpr int kPowerupsPhrase = 38;
constexpr int kPowerupsBlurbPhrase = 39;
// The three names must have consecutive numbers in this order, as the card's level is added: 155,
// 156, 157.
constexpr int kFirstPowerupNamePhrase = 155;  // battery, force field, shock wave
}  // namespace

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
  // Comes before the cells are made, so that the sticker paths can already be loaded.
  SkillStickers::Register();
  engine::GameObject* root = engine::ui::Node("WindowConsumables", parent, vec2(0), vec2(0), vec2(0.5f));
  root->GetComponent<engine::RectTransform>()->Stretch();
  MenuLook::Veil(root, 0.7f);
  engine::GameObject* panel = MenuLook::Panel(root, "Panel", vec2(760, 520), vec2(0, 0));
  engine::Text* title = MenuLook::Caption(panel, "Title", vec2(600, 50), vec2(0, 200), 34, kPowerupsPhrase);
  title->color = MenuLook::kGold;
  MenuLook::Caption(panel, "Blurb", vec2(620, 70), vec2(0, 130), 22, kPowerupsBlurbPhrase);
  // The three power-ups, each on its card, locked until the power-up skill has learned it.
  for (int level = 0; level < 3; ++level) {
    // Centres the cards at -220, 0 and 220; being 190 wide, they stand 30 apart.
    const float x = 220.0f * static_cast<float>(level - 1);
    engine::GameObject* card = MenuLook::Panel(panel, "Powerup" + std::to_string(level + 1), vec2(190, 230),
                                               vec2(x, -70), 0x14284bff, 0x3d5f94ff);
    engine::GameObject* top = engine::ui::Node("Top", card, vec2(190, 120), vec2(0, 30), vec2(0.5f));
    // Power-up levels start at 0, matching the sticker paths, while the card's object name counts
    // from 1.
    WindowSkills::Cell(top, Data::SkillsData::TypeSkill::powerups, level, "Sticker", 0);
    MenuLook::Caption(card, "Name", vec2(176, 60), vec2(0, -72), 22, kFirstPowerupNamePhrase + level);
  }
  MyGUI::Controllers::ItemGUI* closeButton =
      MenuLook::IconButton(panel, "Close", MenuIcons::Icon::Close, vec2(330, 210), MenuLook::kRed, 84);
  auto* window = root->AddComponent<WindowConsumables>();
  // A static function, so the button closes whichever window `instance` holds at that moment
  // rather than one fixed object.
  closeButton->GetComponent<engine::Button>()->onClick.AddListener(engine::Delegate<void()>(&WindowConsumables::Close));
  MenuLook::Menu(root, {closeButton});
  return window;
}
