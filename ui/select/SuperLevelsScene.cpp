/*
 * Lays out the bonus level scene: three columns, one for each set, with a figure above twelve
 * level cells. The column number s picks the colours and figure from kSets and the cell template,
 * so the two tables must keep the same order. All cells go into one MenuGUI by their line, which
 * makes a menu row run across the three columns. Home joins the top row before any cell does.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/GameSounds.h"
#include "foundation/MusicController.h"
#include "foundation/SceneSetup.h"
#include "ui/KeptWindows.h"
#include "ui/MenuScenes.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuIcons.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/ScreenLook.h"
#include "ui/home/ButtonHome.h"
#include "ui/select/ItemSuperLevel.h"
#include "ui/select/LevelCellLook.h"
#include "ui/select/SceneSuperLevels.h"
#include "ui/select/SetFigures.h"
#include "ui/shop/BillingInfo.h"

namespace {

using glm::vec2;
using glm::vec4;
using MyGUI::Controllers::ItemGUI;

// The set number is written into each builder, so a clone already has the look of its set. The
// index must be 0 to 2.
const engine::Prefab& CellTemplate(int set) {
  static const engine::Prefab cells[] = {
      {"ItemSuperLevel", [](engine::GameObject& g) { LevelCellLook::BuildBonus(g, 0); }},
      {"ItemSuperLevel", [](engine::GameObject& g) { LevelCellLook::BuildBonus(g, 1); }},
      {"ItemSuperLevel", [](engine::GameObject& g) { LevelCellLook::BuildBonus(g, 2); }},
  };
  return cells[set];
}

struct Set {
  const char* name;
  SetFigures::Figure figure;
  unsigned panel, border;
};
// The position is the set's number: Terminator is 0, Paradise 1 and Sweet 2, as passed to
// BuildBonus above.
constexpr Set kSets[] = {
    {"Terminator", SetFigures::Figure::Robot, 0x3a4452ee, 0xb8c4d2ff},
    {"Paradise", SetFigures::Figure::Palm, 0x0f5a60ee, 0x7fe0d8ff},
    {"Sweet", SetFigures::Figure::Cupcake, 0x6e2a52ee, 0xffb3d6ff},
};

}  // namespace

void BuildSuperLevelsScene(engine::Scene&) {
  SetUpScene();
  KeptWindows::Ensure();
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->setTag("MainCamera");
  cam->AddComponent<engine::Camera>()->backgroundColor = vec4(0.2f, 0.25f, 0.4f, 1);
  engine::GameObject* music = engine::GameObject::Create("MenuMusic");
  auto* tracks = music->AddComponent<MusicController>();
  tracks->audioClips = GameSounds::MenuTracks();
  tracks->loop = true;

  engine::GameObject* canvas = ScreenLook::SceneCanvas("SuperLevelsCanvas", vec2(1920, 1080));
  ScreenLook::Backdrop(canvas, vec4(0.36f, 0.4f, 0.62f, 1), vec4(0.27f, 0.3f, 0.5f, 1));
  engine::GameObject* screen = ScreenLook::Fill(canvas, "SuperLevels");
  screen->AddComponent<SceneSuperLevels>();
  auto* menu = screen->AddComponent<MyGUI::Controllers::MenuGUI>();
  ItemGUI* first = nullptr;
  // Home in the top band above the first column (the coins sit on the other side), first in the
  // top line of the menu.
  ItemGUI* home = MenuLook::IconButton(screen, "Home", MenuIcons::Icon::Home, vec2(-884, 484), MenuLook::kBlue, 92);
  home->gameObject()->AddComponent<ButtonHome>();
  menu->addItem(home, 0, false);
  // Three columns, a set each: its figure on top, then its twelve levels in four lines of three.
  for (int s = 0; s < 3; ++s) {
    // The columns stand at -620, 0 and 620; each is 560 wide, which leaves 60 between neighbours.
    const float cx = -620.0f + 620.0f * static_cast<float>(s);
    engine::GameObject* column =
        MenuLook::Panel(screen, kSets[s].name, vec2(560, 950), vec2(cx, -45), kSets[s].panel, kSets[s].border);
    engine::GameObject* figure = engine::ui::Image("Figure", column, vec2(220, 220), vec2(0, 335), vec4(1));
    figure->GetComponent<engine::UIImage>()->sprite = SetFigures::Get(kSets[s].figure);
    // Scaled as a whole: a selected cell grows from its own size.
    engine::GameObject* cells = engine::ui::Node("Cells", column, vec2(560, 700), vec2(0, -10), vec2(0.5f));
    // The cells are placed 206 apart, which becomes about 165 on the column after scaling.
    cells->transform().setLocalScale(glm::vec3(0.8f, 0.8f, 1));
    for (int n = 1; n <= 12; ++n) {
      const int col = (n - 1) % 3, line = (n - 1) / 3;
      engine::GameObject* g = engine::GameObject::Instantiate(CellTemplate(s), &cells->transform());
      // Off until numLevel is set, so the cell does not become active with its template's number.
      g->SetActive(false);
      g->setName(std::string(kSets[s].name) + std::to_string(n));
      g->GetComponent<engine::RectTransform>()->setAnchoredPosition(
          vec2(-206.0f + 206.0f * static_cast<float>(col), 175.0f - 206.0f * static_cast<float>(line)));
      g->GetComponent<ItemSuperLevel>()->numLevel = static_cast<uint8_t>(n);
      auto* item = g->GetComponent<ItemGUI>();
      // The line alone is the row number, so row 0 holds home and levels 1 to 3 of all three sets,
      // and a sideways move can pass from one column to the next.
      menu->addItem(item, line, true);
      // Taken once, on the very first pass: level 1 of Terminator, which becomes the menu's start
      // item.
      if (!first) first = item;
      g->SetActive(true);
    }
  }
  menu->startItem = first;
  BillingInfo* coins = BillingInfo::Build(canvas, vec2(-30, -14), vec2(1, 1));
  // With the pivot in the upper right corner, the offset is the coins' margin to the screen's
  // corner.
  coins->GetComponent<engine::RectTransform>()->pivot = vec2(1, 1);
}
