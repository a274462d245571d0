/*
 * Builds the level, comic and bonus cells as object trees, with tiles and frames painted in code
 * instead of loaded. Each builder makes the clickable root first, then the pictures from back to
 * front, and last the cell component, which receives pointers to the parts it will switch. All
 * looks exist side by side in a cell; choosing between them is left to that component. The painted
 * sprites are cached and shared by all cells.
 */
#include "ui/select/LevelCellLook.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/ButtonAudio.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuButtonLook.h"
#include "ui/framework/MenuIcons.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/PixelCanvas.h"
#include "ui/framework/ScreenIcons.h"
#include "ui/framework/ScreenLook.h"
#include "ui/framework/Star.h"
#include "ui/select/ItemChristmasLevel.h"
#include "ui/select/ItemSelectCommics.h"
#include "ui/select/ItemSelectLevel.h"
#include "ui/select/ItemSuperLevel.h"

namespace LevelCellLook {
namespace {

using glm::vec2;
using glm::vec4;

// Serves both as the pixel width of the painted tiles and as the cell's size in the interface. The
// painted canvases are 10 higher, to leave room for the shadow below.
constexpr int kTile = 176;

// A rounded tile with a lip, its face in stripes of two colours (a lawn seen from above).
PixelCanvas Tile(vec4 face, vec4 stripe, vec4 rim) {
  // The layers go from back to front: shadow, darkened rim, rim, striped face, light. The rim ends
  // 8 short of the darkened one's lower bound plus nothing at the sides, so only a strip at the
  // bottom stays visible as the lip.
  PixelCanvas c(kTile, kTile + 10);
  const float s = kTile;
  c.RoundRect(2, 10, s - 2, s + 8, 26, vec4(0, 0, 0, 0.35f));  // shadow
  c.RoundRect(2, 2, s - 2, s, 26, rim * vec4(0.7f, 0.7f, 0.7f, 1));
  c.RoundRect(2, 2, s - 2, s - 8, 26, rim);
  // The face is painted on a canvas of its own so that its alpha can serve as a mask: stripes fall
  // only where the rounded face has been drawn and keep its alpha at the edges.
  PixelCanvas face2(kTile, kTile + 10);
  face2.RoundRect(10, 10, s - 10, s - 16, 20, face);
  for (int y = 0; y < kTile; ++y)
    for (int x = 0; x < kTile; ++x) {
      const vec4 p = face2.At(x, y);
      if (p.a <= 0) continue;
      // Diagonal bands 24 pixels wide along x + y. A sum of 30 gives 30 / 24 = 1, odd, so the face
      // colour; a sum of 50 gives 2, even, so the stripe colour.
      const bool band = ((x + y) / 24) % 2 == 0;
      c.Pixel(x, y, band ? vec4(glm::vec3(stripe), p.a) : p);
    }
  c.RoundRect(18, 14, s - 18, 40, 12, vec4(1, 1, 1, 0.12f));  // light on the top edge
  return c;
}

// A ring 8 pixels thick, since the middle is cut out and the tile shows through. The canvas is 10
// higher than the ring, as a tile's is, so both can be placed with the same offset.
PixelCanvas Frame() {
  PixelCanvas c(kTile + 20, kTile + 30);
  c.RoundRect(0, 0, kTile + 20.0f, kTile + 20.0f, 34, vec4(1, 0.93f, 0.35f, 1));
  c.Cut(8, 8, kTile + 12.0f, kTile + 12.0f, 26);
  return c;
}

enum Look { Open, Locked, Boss, XmasOpen, XmasBoss, Selected, Steel, Turquoise, Candy, Count };

// Each look is painted on its first request and kept for the rest of the run, so a hundred cells
// cost one painting per look. Count is only the array's size; passing it would index past the end.
// A new look needs a case here, or its sprite stays null.
std::shared_ptr<const engine::Sprite> Sprite(Look look) {
  static std::array<std::shared_ptr<const engine::Sprite>, Count> made;
  auto& slot = made[look];
  if (slot) return slot;
  switch (look) {
    case Open:
      slot = Tile({0.42f, 0.78f, 0.3f, 1}, {0.5f, 0.86f, 0.36f, 1}, {0.95f, 0.97f, 0.9f, 1}).ToSprite("CellOpen");
      break;
    case Locked:
      slot = Tile({0.3f, 0.35f, 0.44f, 1}, {0.33f, 0.38f, 0.48f, 1}, {0.5f, 0.55f, 0.64f, 1}).ToSprite("CellLocked");
      break;
    case Boss:
      slot = Tile({0.5f, 0.12f, 0.2f, 1}, {0.58f, 0.16f, 0.24f, 1}, {1.0f, 0.76f, 0.22f, 1}).ToSprite("CellBoss");
      break;
    case XmasOpen:
      slot = Tile({0.82f, 0.16f, 0.18f, 1}, {0.9f, 0.24f, 0.24f, 1}, {0.97f, 0.98f, 1.0f, 1}).ToSprite("CellXmas");
      break;
    case XmasBoss:
      slot = Tile({0.1f, 0.42f, 0.2f, 1}, {0.14f, 0.5f, 0.24f, 1}, {1.0f, 0.8f, 0.25f, 1}).ToSprite("CellXmasBoss");
      break;
    case Selected: slot = Frame().ToSprite("CellFrame"); break;
    case Steel:
      slot = Tile({0.5f, 0.55f, 0.62f, 1}, {0.58f, 0.63f, 0.7f, 1}, {0.86f, 0.9f, 0.95f, 1}).ToSprite("CellSteel");
      break;
    case Turquoise:
      slot = Tile({0.1f, 0.68f, 0.68f, 1}, {0.2f, 0.78f, 0.76f, 1}, {0.98f, 0.9f, 0.65f, 1}).ToSprite("CellTurquoise");
      break;
    case Candy:
      slot = Tile({0.95f, 0.45f, 0.68f, 1}, {1.0f, 0.58f, 0.78f, 1}, {1, 0.97f, 0.99f, 1}).ToSprite("CellCandy");
      break;
    case Count: break;
  }
  return slot;
}

// The picture is 186 high and centred 5 below the cell's middle, so it reaches from 88 down to
// -98. The tile itself thus covers the 176 cell, and the extra 10 for the shadow hang below it.
engine::GameObject* Tile(engine::GameObject* root, const char* name, Look look) {
  engine::GameObject* g = engine::ui::Image(name, root, vec2(kTile, kTile + 10), vec2(0, -5), vec4(1));
  g->GetComponent<engine::UIImage>()->sprite = Sprite(look);
  return g;
}

// Makes star i of three, counted from 0, with x at -44, 0 and 44. Both the gold and the empty
// picture are created, and Star gets the pair to switch between. The empty one's image is also
// added to the caller's list, which lets a level cell reach it for tinting.
Star* CellStar(engine::GameObject* parent, int i, std::vector<engine::UIImage*>& empties) {
  const float x = 44.0f * static_cast<float>(i - 1);
  const float y = i == 1 ? -52.0f : -46.0f;  // a slight arc
  engine::GameObject* g =
      engine::ui::Node("Star" + std::to_string(i + 1), parent, vec2(40, 40), vec2(x, y), vec2(0.5f));
  engine::GameObject* on = MenuLook::Picture(g, "On", MenuIcons::Icon::StarGold, vec2(44, 44), vec2(0));
  engine::GameObject* off = MenuLook::Picture(g, "Off", MenuIcons::Icon::StarEmpty, vec2(38, 38), vec2(0));
  empties.push_back(off->GetComponent<engine::UIImage>());
  auto* star = g->AddComponent<Star>();
  star->enabledGO = on;
  star->disabledGO = off;
  return star;
}

}  // namespace

// Expects a bare root, since it adds the RectTransform and the other components itself. The three
// tiles lie on the same spot, and until the cell's init has run nothing here picks one of them.
void Build(engine::GameObject& root, bool christmas) {
  auto* rt = root.AddComponent<engine::RectTransform>();
  rt->sizeDelta = vec2(kTile, kTile);
  root.AddComponent<engine::UIImage>()->color = vec4(0);  // the clickable area
  auto* button = root.AddComponent<engine::Button>();
  root.AddComponent<ButtonAudio>();
  engine::GameObject* self = &root;
  engine::GameObject* unlock = Tile(self, "Unlock", christmas ? XmasOpen : Open);
  engine::GameObject* lock = Tile(self, "Lock", Locked);
  engine::GameObject* boss = Tile(self, "Boss", christmas ? XmasBoss : Boss);
  // The frame is 20 larger than a tile each way, so it stands out by 10 on every side. It starts
  // hidden and is handed to ItemGUI below as the skin for the selected state.
  engine::GameObject* frame = engine::ui::Image("Selected", self, vec2(kTile + 20, kTile + 30), vec2(0, -5), vec4(1));
  frame->GetComponent<engine::UIImage>()->sprite = Sprite(Selected);
  frame->SetActive(false);
  engine::GameObject* icoBlock =
      MenuLook::Picture(self, "Padlock", MenuIcons::Icon::Lock, vec2(60, 60), vec2(0, -34), vec4(0.8f, 0.84f, 0.9f, 1));
  engine::GameObject* icoBoss =
      ScreenLook::Picture(self, "BossHead", ScreenIcons::Icon::MonsterHead, vec2(104, 104), vec2(0, 22));
  engine::Text* number = MenuLook::Caption(self, "Number", vec2(160, 70), vec2(0, 28), 56);
  number->wrap = false;
  // Time and stars hang under one node, so the cell can hide them together through dataLevel. The
  // number stays outside and is not affected by that.
  engine::GameObject* data = engine::ui::Node("Data", self, vec2(kTile, kTile), vec2(0), vec2(0.5f));
  engine::Text* time = MenuLook::Caption(data, "Time", vec2(160, 30), vec2(0, -14), 22);
  time->color = vec4(1, 0.95f, 0.7f, 1);
  std::vector<engine::UIImage*> empties;
  std::vector<Star*> stars;
  for (int i = 0; i < 3; ++i) stars.push_back(CellStar(data, i, empties));

  // ItemChristmasLevel is held through its base type, so the wiring below serves both kinds of
  // cell.
  ItemSelectLevel* cell = christmas ? root.AddComponent<ItemChristmasLevel>() : root.AddComponent<ItemSelectLevel>();
  cell->dataLevel = data;
  cell->icoBlock = icoBlock;
  cell->icoBoss = icoBoss;
  cell->substrateUnlock = unlock;
  cell->substrateLock = lock;
  cell->substrateBoss = boss;
  cell->stars = stars;
  cell->label = number;
  cell->timeLabel = time;
  cell->starsDisable = empties;
  auto* item = root.AddComponent<MyGUI::Controllers::ItemGUI>();
  item->SelectedSkin = frame;
  root.AddComponent<MenuButtonLook>()->button = button;
}

// A comic's badge gets no ItemGUI and no MenuButtonLook, unlike the two other cells, so it has no
// selection frame. The sizes of its pictures follow from kBadge: the film is 74 * 0.72, about 53,
// and the padlock 74 * 0.46, about 34.
void BuildComic(engine::GameObject& root) {
  constexpr float kBadge = 74;
  auto* rt = root.AddComponent<engine::RectTransform>();
  rt->sizeDelta = vec2(kBadge);
  root.AddComponent<engine::UIImage>()->color = vec4(0);  // the clickable area
  root.AddComponent<engine::Button>();
  root.AddComponent<ButtonAudio>();
  engine::GameObject* self = &root;
  MenuLook::Picture(self, "Shadow", MenuIcons::Icon::RoundBase, vec2(kBadge), vec2(0, -4), vec4(0, 0, 0, 0.35f));
  engine::GameObject* unlock =
      MenuLook::Picture(self, "Unlock", MenuIcons::Icon::RoundBase, vec2(kBadge), vec2(0), MenuLook::kGold);
  engine::GameObject* lock =
      MenuLook::Picture(self, "Lock", MenuIcons::Icon::RoundBase, vec2(kBadge), vec2(0), vec4(0.5f, 0.55f, 0.64f, 1));
  engine::GameObject* film =
      ScreenLook::Picture(self, "Film", ScreenIcons::Icon::Film, vec2(kBadge * 0.72f), vec2(0, 1));
  // The locked look is a group of its own, a faint film with the padlock over its lower right
  // part, so one switch shows or hides both.
  engine::GameObject* block = engine::ui::Node("Block", self, vec2(kBadge), vec2(0), vec2(0.5f));
  ScreenLook::Picture(block, "Film", ScreenIcons::Icon::Film, vec2(kBadge * 0.72f), vec2(0, 1), vec4(1, 1, 1, 0.35f));
  MenuLook::Picture(block, "Padlock", MenuIcons::Icon::Lock, vec2(kBadge * 0.46f), vec2(kBadge * 0.2f, -kBadge * 0.2f),
                    vec4(0.86f, 0.9f, 0.96f, 1));
  auto* comic = root.AddComponent<ItemSelectCommics>();
  comic->IconFilm = film;
  comic->IconBlock = block;
  comic->substrateUnlock = unlock;
  comic->substrateLock = lock;
}

// A set outside 0 to 2 is clamped, for the tile and the type alike: 5 gives the Candy tile and the
// Sweet type. The cell's numLevel is left at its default of 1.
void BuildBonus(engine::GameObject& root, int set) {
  auto* rt = root.AddComponent<engine::RectTransform>();
  rt->sizeDelta = vec2(kTile, kTile);
  root.AddComponent<engine::UIImage>()->color = vec4(0);
  auto* button = root.AddComponent<engine::Button>();
  root.AddComponent<ButtonAudio>();
  engine::GameObject* self = &root;
  // The order must match TypeItemSuperLevel, because the same index picks the tile here and the
  // type below.
  const Look looks[] = {Steel, Turquoise, Candy};
  engine::GameObject* open = Tile(self, "Unlock", looks[std::clamp(set, 0, 2)]);
  engine::GameObject* lock = Tile(self, "Lock", Locked);
  engine::GameObject* frame = engine::ui::Image("Selected", self, vec2(kTile + 20, kTile + 30), vec2(0, -5), vec4(1));
  frame->GetComponent<engine::UIImage>()->sprite = Sprite(Selected);
  frame->SetActive(false);
  engine::GameObject* padlock =
      MenuLook::Picture(self, "Padlock", MenuIcons::Icon::Lock, vec2(76, 76), vec2(0, -6), vec4(0.8f, 0.84f, 0.9f, 1));
  engine::Text* number = MenuLook::Caption(self, "Number", vec2(160, 70), vec2(0, 22), 60);
  number->wrap = false;
  engine::Text* time = MenuLook::Caption(self, "Time", vec2(160, 30), vec2(0, -14), 22);
  std::vector<engine::UIImage*> empties;
  std::vector<Star*> stars;
  engine::GameObject* data = engine::ui::Node("Data", self, vec2(kTile, kTile), vec2(0), vec2(0.5f));
  for (int i = 0; i < 3; ++i) stars.push_back(CellStar(data, i, empties));
  auto* cell = root.AddComponent<ItemSuperLevel>();
  cell->typeItem = static_cast<ItemSuperLevel::TypeItemSuperLevel>(std::clamp(set, 0, 2));
  // These two lists are what ItemSuperLevel switches against each other. A part added to the cell
  // that depends on the lock has to go into one of them, or it shows in both states.
  cell->blockGUI = {lock, padlock};
  cell->unblockGUI = {open, number->gameObject(), data};
  cell->labelNumLevel = number;
  cell->labelTime = time;
  cell->stars = stars;
  auto* item = root.AddComponent<MyGUI::Controllers::ItemGUI>();
  item->SelectedSkin = frame;
  root.AddComponent<MenuButtonLook>()->button = button;
}

}  // namespace LevelCellLook
