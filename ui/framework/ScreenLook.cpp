/*
 * Builds the pieces that full-screen menus share: buttons, icon pictures, a canvas, a backdrop,
 * page dots and a filling node. Apart from the backdrop, which is drawn at once, the builders hand
 * SpriteOnShow a small maker, and the picture is drawn when its image is first shown without a
 * sprite. Pills and backdrops stay in static maps once drawn, so equal sizes or colours share one
 * sprite.
 */
#include "ui/framework/ScreenLook.h"

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/ButtonAudio.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuButtonLook.h"
#include "ui/framework/MenuIcons.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/PageViewer.h"
#include "ui/framework/PageViewerItem.h"
#include "ui/framework/PixelCanvas.h"
#include "ui/framework/SpriteOnShow.h"

namespace ScreenLook {

using MyGUI::Controllers::ItemGUI;

namespace {

// A pill of the given size: a white body with a darker lip below (tinted by the image colour),
// or its bright selection rim.
std::shared_ptr<const engine::Sprite> Pill(int w, int h, bool rim) {
  // The slot reference stays valid while the map grows, so the finished sprite can be stored
  // through it at the end.
  static std::map<std::tuple<int, int, bool>, std::shared_ptr<const engine::Sprite>> made;
  auto& slot = made[{w, h, rim}];
  if (slot) return slot;
  // Leaves room for what reaches past the pill: the shadow 5 pixels below, the rim 7 all round.
  // TextButton makes its images 16 larger to match, so a 200 by 60 pill is drawn and shown at 216
  // by 76; change both together.
  const int pad = 8;
  PixelCanvas c(w + 2 * pad, h + 2 * pad);
  const float x0 = pad, y0 = pad, x1 = static_cast<float>(w + pad), y1 = static_cast<float>(h + pad);
  const float r = static_cast<float>(h) / 2;
  if (rim) {
    // Filling to 7 pixels out and cutting back to 1 leaves a ring 6 wide with a thin gap around
    // the pill.
    c.RoundRect(x0 - 7, y0 - 7, x1 + 7, y1 + 7, r + 7, glm::vec4(1, 0.93f, 0.35f, 1));
    c.Cut(x0 - 1, y0 - 1, x1 + 1, y1 + 1, r + 1);
  } else {
    c.RoundRect(x0, y0 + 5, x1, y1 + 5, r, glm::vec4(0, 0, 0, 0.3f));  // drop shadow
    c.RoundRect(x0, y0, x1, y1, r, glm::vec4(0.72f, 0.72f, 0.72f, 1));  // the lip
    // The face stops 6 pixels above the bottom, so the grey painted before it stays visible as the
    // lip.
    c.RoundRect(x0, y0, x1, y1 - 6, r, glm::vec4(1));
    c.RoundRect(x0 + r * 0.5f, y0 + 4, x1 - r * 0.5f, y0 + (y1 - y0) * 0.38f, r * 0.4f, glm::vec4(1, 1, 1, 0.25f));
  }
  slot = c.ToSprite(rim ? "PillRim" : "Pill");
  return slot;
}

}  // namespace

ItemGUI* TextButton(engine::GameObject* parent, const std::string& name, int phrase, glm::vec2 pos, glm::vec2 size,
                    glm::vec4 colour, int fontSize, glm::vec2 anchor) {
  const int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  engine::GameObject* g = engine::ui::Node(name, parent, size, pos, anchor);
  engine::GameObject* body = engine::ui::Image("Base", g, size + glm::vec2(16), glm::vec2(0), colour);
  // Drawn when first shown, as its ring is: a kept window's buttons may never be.
  SpriteOnShow::On(body, [w, h] { return Pill(w, h, false); });
  // The clickable part is the button's own rectangle.
  auto* hit = g->AddComponent<engine::UIImage>();
  // Invisible, there just to catch the pointer; the button's state colours go to the body, its
  // target graphic.
  hit->color = glm::vec4(0);
  hit->raycastTarget = true;
  auto* button = g->AddComponent<engine::Button>();
  button->setTargetGraphic(body->GetComponent<engine::UIImage>());
  button->disabledColor = glm::vec4(0.45f, 0.45f, 0.48f, 0.8f);
  g->AddComponent<ButtonAudio>();
  engine::GameObject* ring = engine::ui::Image("Selected", g, size + glm::vec2(16), glm::vec2(0), glm::vec4(1));
  // Hidden before it gets its maker, because SpriteOnShow::On draws at once on an object that is
  // awake and shown.
  ring->SetActive(false);
  // Its picture is drawn when it first shows: most buttons are never picked by key or pad.
  SpriteOnShow::On(ring, [w, h] { return Pill(w, h, true); });
  // Raised by 3, half the 6-pixel lip, so the text is centred on the white face and not on the
  // whole pill.
  engine::Text* caption = MenuLook::Caption(g, "Caption", size - glm::vec2(24, 4), glm::vec2(0, 3), fontSize, phrase);
  caption->color = glm::vec4(1);
  caption->wrap = false;
  auto* item = g->AddComponent<ItemGUI>();
  item->SelectedSkin = ring;
  g->AddComponent<MenuButtonLook>()->button = button;
  return item;
}

ItemGUI* IconButton(engine::GameObject* parent, const std::string& name, ScreenIcons::Icon icon, glm::vec2 pos,
                    glm::vec4 colour, float size, glm::vec2 anchor) {
  // The framework's round button, with this set's picture in place of its icon.
  ItemGUI* item = MenuLook::IconButton(parent, name, MenuIcons::Icon::Ok, pos, colour, size, anchor);
  // SpriteOnShow leaves an image that already has a sprite alone, so without the clearing the Ok
  // icon could stay. With no child named "Icon" the button is returned as the framework made it.
  if (engine::Transform* pic = item->transform().Find("Icon")) {
    // Drawn when first shown: the framework's icon may be on it already.
    pic->gameObject()->GetComponent<engine::UIImage>()->sprite = nullptr;
    SpriteOnShow::On(pic->gameObject(), [icon] { return ScreenIcons::Get(icon); });
  }
  return item;
}

engine::GameObject* Picture(engine::GameObject* parent, const std::string& name, ScreenIcons::Icon icon,
                            glm::vec2 size, glm::vec2 pos, glm::vec4 colour, glm::vec2 anchor) {
  engine::GameObject* g = engine::ui::Image(name, parent, size, pos, colour, anchor);
  // The icon is captured by value, since the maker can run long after this call has returned.
  SpriteOnShow::On(g, [icon] { return ScreenIcons::Get(icon); });
  return g;
}

engine::GameObject* SceneCanvas(const std::string& name, glm::vec2 reference, int sortingOrder) {
  engine::GameObject* g = engine::GameObject::Create(name);
  auto* canvas = g->AddComponent<engine::Canvas>();
  canvas->referenceResolution = reference;
  canvas->sortingOrder = sortingOrder;
  g->AddComponent<engine::RectTransform>();
  return g;
}

engine::GameObject* Backdrop(engine::GameObject* parent, glm::vec4 light, glm::vec4 dark) {
  static std::map<std::tuple<float, float, float, float, float, float>, std::shared_ptr<const engine::Sprite>> made;
  // Alpha is left out of the key because each pixel is written opaque.
  auto& slot = made[{light.r, light.g, light.b, dark.r, dark.g, dark.b}];
  engine::GameObject* g = engine::ui::Image("Backdrop", parent, glm::vec2(0), glm::vec2(0), glm::vec4(1));
  g->GetComponent<engine::RectTransform>()->Stretch();
  if (slot) {
    g->GetComponent<engine::UIImage>()->sprite = slot;
    return g;
  }
  // Drawn small and stretched: the stripes come out soft.
  PixelCanvas c(96, 54);
  for (int y = 0; y < 54; ++y)
    for (int x = 0; x < 96; ++x) {
      // A sine over x + 0.6y gives slanted bands that repeat about every 15 pixels across (2 pi /
      // 0.42), some six times over the width. The smoothstep below flattens values under 0.35 to
      // the dark colour and over 0.65 to the light one.
      const float band = 0.5f + 0.5f * std::sin((static_cast<float>(x) + static_cast<float>(y) * 0.6f) * 0.42f);
      glm::vec4 p = glm::mix(dark, light, glm::smoothstep(0.35f, 0.65f, band));
      // Offset from the middle, scaled to about 1 at each edge. Brightness falls with its square:
      // full in the centre, about 0.66 halfway along an edge and about 0.32 in a corner, where
      // both axes add up.
      const glm::vec2 d = (glm::vec2(x, y) - glm::vec2(47.5f, 26.5f)) / glm::vec2(48, 27);
      p = glm::vec4(glm::vec3(p) * (1.0f - 0.35f * glm::dot(d, d)), 1);
      c.Pixel(x, y, p);
    }
  slot = c.ToSprite("Backdrop", engine::TextureFilter::Linear);
  g->GetComponent<engine::UIImage>()->sprite = slot;
  return g;
}

PageViewer* Dots(engine::GameObject* parent, int count, glm::vec2 pos, float spacing, float dot) {
  using glm::vec2;
  engine::GameObject* g = engine::ui::Node("Pages", parent, vec2(spacing * count, spacing), pos, vec2(0.5f));
  auto* viewer = g->AddComponent<PageViewer>();
  for (int i = 0; i < count; ++i) {
    // Centres the row: three dots 40 apart sit at -40, 0 and 40, four at -60, -20, 20 and 60.
    const float x = spacing * (static_cast<float>(i) - static_cast<float>(count - 1) / 2.0f);
    engine::GameObject* d = engine::ui::Node("Dot" + std::to_string(i + 1), g, vec2(dot + 2), vec2(x, 0), vec2(0.5f));
    auto* item = d->AddComponent<PageViewerItem>();
    item->selected = Picture(d, "On", ScreenIcons::Icon::Dot, vec2(dot), vec2(0), MenuLook::kGold);
    item->unselected = Picture(d, "Off", ScreenIcons::Icon::Dot, vec2(dot * 2 / 3), vec2(0), glm::vec4(1, 1, 1, 0.45f));
    // Called once both pictures are set, so each dot starts unselected; no page is picked here.
    item->Unselect();
    viewer->items.push_back(item);
  }
  return viewer;
}

engine::GameObject* Fill(engine::GameObject* parent, const std::string& name) {
  engine::GameObject* g = engine::ui::Node(name, parent, glm::vec2(0), glm::vec2(0), glm::vec2(0.5f));
  g->GetComponent<engine::RectTransform>()->Stretch();
  return g;
}

}  // namespace ScreenLook
