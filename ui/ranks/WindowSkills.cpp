/*
 * Builds and shows a grid of skill levels, one row per skill, with a column of fuel icons beside
 * it. Build creates everything once and leaves the window to be shown by open and hidden by close.
 * Each cell holds both an open and a locked picture, and carries the skill type and level that its
 * ItemSkill needs to choose between them through Button2States. Stickers are supplied as functions
 * handed to SpriteOnShow, not as fixed sprites.
 */
#include "ui/ranks/WindowSkills.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/SkillsData.h"
#include "ui/framework/Button2States.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/KeptWindow.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/SpriteOnShow.h"
#include "ui/ranks/ItemSkill.h"
#include "ui/ranks/ItemxLevelEnergyIcons.h"
#include "ui/ranks/SkillStickers.h"

using Data::SkillsData;

void WindowSkills::Awake() { KeepFirstWindow(this, instance); }
void WindowSkills::OnDestroy() { closeCommand_.Listen(false); }

// With no kept window the call does nothing. There is no callback here that would have to run
// anyway.
void WindowSkills::Open() {
  if (WindowSkills* w = instance.get()) w->open();
}

bool WindowSkills::Opened() {
  WindowSkills* w = instance.get();
  return w && w->gameObject()->activeInHierarchy();
}

void WindowSkills::open() {
  setGoldState();
  gameObject()->SetActive(true);
  closeCommand_.Listen(true);
}

void WindowSkills::close() {
  gameObject()->SetActive(false);
  closeCommand_.Listen(false);
}

// The window always shows its normal skin.
void WindowSkills::setGoldState() {
  if (goldSkin) goldSkin->SetActive(false);
  if (normalSkin) normalSkin->SetActive(true);
}

using glm::vec2;

void WindowSkills::Cell(engine::GameObject* row, SkillsData::TypeSkill type, int level, const std::string& name,
                        float x) {
  engine::GameObject* g = engine::ui::Node(name, row, vec2(120, 120), vec2(x, 0), vec2(0.5f));
  engine::GameObject* open = engine::ui::Image("Open", g, vec2(112, 112), vec2(0), glm::vec4(1));
  // Type and level are captured by value because the function is handed on to SpriteOnShow, and
  // references to the parameters would dangle once Cell returns.
  auto sticker = [type, level] { return SkillsData::GetSprite<engine::Sprite>(type, level); };
  SpriteOnShow::On(open, sticker);
  engine::GameObject* locked = engine::ui::Node("Locked", g, vec2(112, 112), vec2(0), vec2(0.5f));
  // The locked version uses the same sticker with a dark, slightly transparent tint, so the skill
  // can still be recognised behind the lock.
  SpriteOnShow::On(engine::ui::Image("Sticker", locked, vec2(112, 112), vec2(0), glm::vec4(0.22f, 0.24f, 0.3f, 0.85f)),
                   sticker);
  MenuLook::Picture(locked, "Lock", MenuIcons::Icon::Lock, vec2(48, 48), vec2(0, 0), glm::vec4(0.85f, 0.88f, 0.95f, 1));
  auto* two = g->AddComponent<Button2States>();
  // Both states are whole objects, so switching shows one and hides the other without changing any
  // picture.
  two->blockState = locked;
  two->unblockState = open;
  auto* item = g->AddComponent<ItemSkill>();
  item->typeSkill = type;
  item->level = level;
  item->state = two;
}

WindowSkills* WindowSkills::Build(engine::GameObject* parent) {
  SkillStickers::Register();
  using T = SkillsData::TypeSkill;
  engine::GameObject* root = engine::ui::Node("WindowSkills", parent, vec2(0), vec2(0), vec2(0.5f));
  root->GetComponent<engine::RectTransform>()->Stretch();
  MenuLook::Veil(root, 0.7f);
  engine::GameObject* panel = MenuLook::Panel(root, "Panel", vec2(860, 600), vec2(0, 0));
  // The title, rows and fuel icons are children of this skin, while the close button hangs on the
  // panel itself and so does not depend on which skin is shown.
  engine::GameObject* normal = engine::ui::Node("NormalSkin", panel, vec2(860, 600), vec2(0), vec2(0.5f));
  engine::GameObject* gold = MenuLook::Panel(panel, "GoldSkin", vec2(860, 600), vec2(0), 0x3d2c0af0, 0xffd166ff);
  gold->SetActive(false);
  engine::Text* title = MenuLook::Caption(normal, "Title", vec2(600, 50), vec2(0, 250), 34, 8);
  title->color = MenuLook::kGold;
  // `from` and `to` are both included. Powerups starts at level 0, so its row has three cells
  // where the other two have four.
  const struct {
    const char* name;
    T type;
    int from, to;
    float y;
  } rows[] = {{"Energy", T::energy, 1, 4, 140},
              {"BonusReward", T::bonusReward, 1, 4, -10},
              {"Powerups", T::powerups, 0, 2, -160}};
  for (const auto& r : rows) {
    engine::GameObject* row =
        engine::ui::Node(std::string(r.name) + "Row", normal, vec2(760, 130), vec2(-40, r.y), vec2(0.5f));
    // Half the span of levels, used to centre the row around x = 0. For levels 1 to 4 it is 1.5,
    // giving cells at -210, -70, 70 and 210; for 0 to 2 it is 1, giving -140, 0 and 140. The cast
    // comes before the division, as integer division would turn 1.5 into 1 and shift the row.
    const float middle = static_cast<float>(r.to - r.from) / 2;
    for (int level = r.from; level <= r.to; ++level)
      Cell(row, r.type, level, r.name + std::to_string(level), 140.0f * (static_cast<float>(level - r.from) - middle));
  }
  // The fuel icons beside the fuel row: one battery for each fuel level reached.
  engine::GameObject* fuel = engine::ui::Node("FuelIcons", normal, vec2(100, 120), vec2(350, 140), vec2(0.5f));
  // Kept inactive while the component is added and its list filled, then switched on, so anything
  // that runs on showing finds all four icons.
  fuel->SetActive(false);
  auto* icons = fuel->AddComponent<ItemxLevelEnergyIcons>();
  // The icons are stacked downward in steps of 30, at y = 45, 15, -15 and -45, and so are centred
  // on the node, which shares its y of 140 with the Energy row.
  for (int i = 0; i < 4; ++i)
    icons->icons.push_back(MenuLook::Picture(fuel, "Fuel" + std::to_string(i + 1), MenuIcons::Icon::Battery,
                                             vec2(56, 34), vec2(0, 45 - 30 * i), glm::vec4(1)));
  fuel->SetActive(true);
  MyGUI::Controllers::ItemGUI* closeButton =
      MenuLook::IconButton(panel, "Close", MenuIcons::Icon::Close, vec2(410, 280), MenuLook::kRed, 84);
  auto* window = root->AddComponent<WindowSkills>();
  window->normalSkin = normal;
  window->goldSkin = gold;
  closeButton->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowSkills::close});
  MenuLook::Menu(root, {closeButton});
  return window;
}
