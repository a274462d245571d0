/*
 * Assembles the parts of a menu as node trees: pictures, round buttons, panels, captions, bars and
 * veils, along with the menu component that ties buttons into a row. Each builder creates a node
 * under the given parent, adds and links its components, and returns the part a caller goes on to
 * configure. Drawn pictures are attached through SpriteOnShow with a callback that asks MenuIcons
 * for the sprite. Panel and ChildrenFollowReadingOrder are bound by the node name "Piece", and Bar
 * relies on its node staying inactive until every link is set.
 */
#include "ui/framework/MenuLook.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/ButtonAudio.h"
#include "text/LabelFontIniter.h"
#include "text/LabelTranslator.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuButtonLook.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/ProgressbarStrip.h"
#include "ui/framework/SpriteOnShow.h"

namespace MenuLook {

using MyGUI::Controllers::ItemGUI;

engine::GameObject* Picture(engine::GameObject* parent, const std::string& name, MenuIcons::Icon icon, glm::vec2 size,
                            glm::vec2 pos, glm::vec4 colour, glm::vec2 anchor) {
  engine::GameObject* g = engine::ui::Image(name, parent, size, pos, colour, anchor);
  // The icon is captured by value, because the callback can outlive this call.
  SpriteOnShow::On(g, [icon] { return MenuIcons::Get(icon); });
  return g;
}

ItemGUI* IconButton(engine::GameObject* parent, const std::string& name, MenuIcons::Icon icon, glm::vec2 pos,
                    glm::vec4 colour, float size, glm::vec2 anchor) {
  engine::GameObject* g = engine::ui::Node(name, parent, glm::vec2(size), pos, anchor);
  auto* base = g->AddComponent<engine::UIImage>();
  base->color = colour;
  SpriteOnShow::On(g, [] { return MenuIcons::Get(MenuIcons::Icon::RoundBase); });
  auto* button = g->AddComponent<engine::Button>();
  button->disabledColor = glm::vec4(0.45f, 0.45f, 0.48f, 0.8f);
  g->AddComponent<ButtonAudio>();
  // At 1.12 times the base, the ring's inner edge of 53.5 pixels comes to about 59.9 on the base's
  // scale, just outside its disc of radius 58. It starts hidden and is handed to the item as its
  // selected skin.
  engine::GameObject* ring = Picture(g, "Selected", MenuIcons::Icon::RoundRing, glm::vec2(size * 1.12f), glm::vec2(0));
  ring->SetActive(false);
  // At the default size of 112 the icon is 78.4 wide and raised by 2.24, close to the base disc,
  // whose centre lies 2 of 128 pixels above the middle of its picture.
  engine::GameObject* pic = Picture(g, "Icon", icon, glm::vec2(size * 0.7f), glm::vec2(0, size * 0.02f));
  auto* item = g->AddComponent<ItemGUI>();
  item->SelectedSkin = ring;
  auto* look = g->AddComponent<MenuButtonLook>();
  // The look component is given both the icon's image and the button, so these lines must follow
  // the creation of the two.
  look->icon = pic->GetComponent<engine::UIImage>();
  look->button = button;
  return item;
}

engine::GameObject* Panel(engine::GameObject* parent, const std::string& name, glm::vec2 size, glm::vec2 pos,
                          unsigned rgba, unsigned border, glm::vec2 anchor) {
  // A clear picture over the whole panel takes the pointer when the caller asks it to.
  engine::GameObject* g = engine::ui::Image(name, parent, size, pos, glm::vec4(1, 1, 1, 0), anchor);
  const float r = static_cast<float>(MenuIcons::kPanelRadius);
  // Below 56 units in either direction the middle would turn negative. It is held at zero instead,
  // and the corners keep their size and overlap.
  const glm::vec2 mid = glm::max(size - glm::vec2(2 * r), glm::vec2(0));
  // Centres and widths of the three columns, measured from the panel's middle. A width of 880
  // gives centres -426, 0 and 426 and widths 28, 824 and 28, which meet without gaps.
  const float xs[3] = {-size.x / 2 + r / 2, 0, size.x / 2 - r / 2}, ws[3] = {r, mid.x, r};
  // The rows run from top to bottom while y grows upwards, so the first centre is positive: 276
  // for a height of 580.
  const float ys[3] = {size.y / 2 - r / 2, 0, -size.y / 2 + r / 2}, hs[3] = {r, mid.y, r};
  // Piece i sits at column and row (left, middle, right; top, middle, bottom).
  const int cols[9] = {0, 2, 0, 2, 1, 1, 0, 2, 1}, rows[9] = {0, 0, 2, 2, 0, 2, 1, 1, 1};
  for (int i = 0; i < 9; ++i) {
    // The corners cover 28 units with 28 texture pixels and stay undistorted; the edges and the
    // middle take up the stretch. ChildrenFollowReadingOrder looks for this exact name, so change
    // both together.
    engine::GameObject* piece = engine::ui::Image("Piece", g, glm::vec2(ws[cols[i]], hs[rows[i]]),
                                                  glm::vec2(xs[cols[i]], ys[rows[i]]), glm::vec4(1));
    SpriteOnShow::On(piece, [rgba, border, i] { return MenuIcons::PanelPieces(rgba, border)[static_cast<size_t>(i)]; });
  }
  return g;
}

engine::Text* Caption(engine::GameObject* parent, const std::string& name, glm::vec2 size, glm::vec2 pos, int fontSize,
                      int phrase, glm::vec2 anchor) {
  engine::Text* t = engine::ui::Label(name, parent, size, pos, fontSize, anchor);
  t->color = kPaleText;
  t->gameObject()->AddComponent<LabelFontIniter>();
  // Zero or a negative id leaves the label without a translator, so its text is the caller's to
  // set.
  if (phrase > 0) {
    auto* tr = t->gameObject()->AddComponent<LabelTranslator>();
    tr->idPhrase = phrase;
    // The label already carries a LabelFontIniter, so the translator is told to leave the font
    // alone.
    tr->initFont = false;
  }
  return t;
}

// Sets only a flag on each node and moves nothing itself. Null entries and nodes without a
// RectTransform are passed over, so optional parts can be listed unchecked.
void FollowReadingOrder(std::initializer_list<engine::GameObject*> nodes) {
  for (engine::GameObject* g : nodes)
    if (auto* rt = g ? g->GetComponent<engine::RectTransform>() : nullptr) rt->mirrorInRightToLeft = true;
}

// Marks direct children only, and only those present now, so call it once the panel is filled.
// Frame pieces are skipped because mirroring would swap the left and right corners.
void ChildrenFollowReadingOrder(engine::GameObject* parent) {
  for (engine::Transform* child : parent->transform().children())
    if (child->gameObject()->name() != "Piece") FollowReadingOrder({child->gameObject()});
}

MyGUI::Controllers::MenuGUI* Menu(engine::GameObject* root, std::initializer_list<ItemGUI*> row) {
  auto* menu = root->AddComponent<MyGUI::Controllers::MenuGUI>();
  for (ItemGUI* item : row) menu->addItem(item, 0, false);
  // An empty row leaves startItem as the component set it, since there is no first element to
  // read.
  if (row.size() > 0) menu->startItem = *row.begin();
  return menu;
}

ProgressbarStrip* Bar(engine::GameObject* parent, glm::vec2 size, glm::vec2 pos, glm::vec4 fill, float start) {
  engine::GameObject* bar = engine::ui::Node("Progressbar", parent, size, pos, glm::vec2(0.5f));
  // While the node is inactive, the strip can be added and its links filled in before it is
  // enabled.
  bar->SetActive(false);  // its parts first, then it wakes
  engine::ui::Image("Frame", bar, size + glm::vec2(8), glm::vec2(0), glm::vec4(0.66f, 0.85f, 0.86f, 1));
  auto* substrate = engine::ui::Image("Substrate", bar, size, glm::vec2(0), glm::vec4(0.05f, 0.08f, 0.15f, 1))
                        ->GetComponent<engine::UIImage>();
  // The inset is taken off the whole size, so half of it shows on each side. A bar 30 high gets 8,
  // a gap of 4; one 12 high gets 4, a gap of 2, and keeps most of its height.
  const float inset = std::min(8.0f, size.y / 3);
  auto* image =
      engine::ui::Image("Fill", bar, size - glm::vec2(inset), glm::vec2(0), fill)->GetComponent<engine::UIImage>();
  image->type = engine::ImageType::Filled;
  auto* strip = bar->AddComponent<ProgressbarStrip>();
  strip->progressStrip = image;
  strip->substrateStrip = substrate;
  strip->lastProgress = start;
  bar->SetActive(true);
  return strip;
}

engine::GameObject* Veil(engine::GameObject* parent, float alpha) {
  engine::GameObject* g =
      engine::ui::Image("Veil", parent, glm::vec2(0), glm::vec2(0), glm::vec4(0.02f, 0.04f, 0.08f, alpha));
  // The zero size passed above is only a placeholder until the veil is stretched over its parent.
  g->GetComponent<engine::RectTransform>()->Stretch();
  g->GetComponent<engine::UIImage>()->raycastTarget = true;
  return g;
}

}  // namespace MenuLook
