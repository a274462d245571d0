/*
 * Shows the shop one pack at a time. openShop loads the packs on first use and closeShop undoes
 * what it registered; between them the arrows move `currentPack`, and InitScreen passes that
 * pack's id to the ScreenPack, which fills the page. The page viewer is told of each move
 * separately, so the two must be kept in step. `Opened` is shared by all shops, while the pack
 * list and current page belong to one window. Build creates the widgets, connects the buttons and
 * lays out the menu's lines.
 */
#include "ui/shop/WindowShopCharacter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "level/input/ControlManager.h"
#include "ui/framework/Iamge2State.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuIcons.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/PageViewer.h"
#include "ui/framework/ScreenLook.h"
#include "ui/shop/BillingInfo.h"
#include "ui/shop/ItemCharacterPreview.h"
#include "ui/shop/PackManager.h"
#include "ui/shop/ScreenPack.h"

using Controls::ControlManager;
using glm::vec2;
using glm::vec4;
using MyGUI::Controllers::ItemGUI;

void WindowShopCharacter::Awake() {
  instance = this;
  ignoreCloseListener = true;  // openShop and closeShop hold the `close` listener themselves
}

// `Opened` is static, so it is cleared just when this shop was the one showing; a hidden shop that
// is destroyed must not mark another, open one as closed. The listener goes in either case, since
// it holds a pointer to this window.
void WindowShopCharacter::OnDestroy() {
  if (gameObject()->activeSelf()) Opened = false;
  ControlManager::RemoveListener(ControlManager::CommandType::close, {this, &WindowShopCharacter::closeShop});
  IWindwow::OnDestroy();
}

void WindowShopCharacter::Open() {
  if (WindowShopCharacter* w = instance.get()) w->openShop();
}

void WindowShopCharacter::Close() {
  if (WindowShopCharacter* w = instance.get()) w->closeShop();
}

// The guard needs both tests. The flag alone may have been set by another shop, and returning on
// it would keep this one from opening. When this shop is already showing, returning early keeps
// the `close` listener from being added a second time.
void WindowShopCharacter::openShop() {
  if (Opened && gameObject()->activeSelf()) return;
  ControlManager::AddListener(ControlManager::CommandType::close, {this, &WindowShopCharacter::closeShop});
  open();
  Opened = true;
  // Fetched on the first opening and kept, so later openings reuse the same list. If it comes back
  // empty, the next opening asks again.
  if (packs.empty()) packs = MySocial::Store::PackManager::GetAllPacks();
  pageViewer->SetMaxNumPages(static_cast<uint8_t>(packs.size()));
  // `currentPack` is not reset on closing, so the shop reopens on the page where it was left. The
  // viewer counts in `uint8_t`, so page numbers have to stay below 256.
  pageViewer->SelectPage(static_cast<uint8_t>(currentPack));
  InitScreen();
}

// Serves the `close` command, the window's button and the static Close() alike, so the listener
// and the flag are dropped on every one of these ways out.
void WindowShopCharacter::closeShop() {
  ControlManager::RemoveListener(ControlManager::CommandType::close, {this, &WindowShopCharacter::closeShop});
  Opened = false;
  close();
}

// The range check also covers an empty pack list, where index 0 is already too high; the page then
// keeps what it showed before.
void WindowShopCharacter::InitScreen() {
  if (currentPack >= 0 && currentPack < static_cast<int>(packs.size())) screenPack->ShowPack(packs[currentPack].id);
}

void WindowShopCharacter::NextPack() {
  // Without packs the remainder below would divide by zero.
  if (packs.empty()) return;
  // Wraps at the end: with three packs, page 2 goes to (2 + 1) % 3 = 0.
  currentPack = (currentPack + 1) % static_cast<int>(packs.size());
  InitScreen();
  pageViewer->SelectPage(static_cast<uint8_t>(currentPack));
}

void WindowShopCharacter::LastPack() {
  if (packs.empty()) return;
  // Page 0 is handled apart because stepping below it would give -1; with three packs it goes to
  // page 2.
  currentPack = currentPack == 0 ? static_cast<int>(packs.size()) - 1 : currentPack - 1;
  InitScreen();
  pageViewer->SelectPage(static_cast<uint8_t>(currentPack));
}

namespace {

// One star with its gold and empty pictures on the same spot, for Iamge2State to switch between.
// For `k` from 0 to 2 the stars stand at x = -50, 0 and 50.
Iamge2State* EpicStar(engine::GameObject* parent, int k) {
  engine::GameObject* g = engine::ui::Node("Star" + std::to_string(k + 1), parent, vec2(44, 44),
                                           vec2(-50.0f + 50.0f * static_cast<float>(k), 0), vec2(0.5f));
  auto* s = g->AddComponent<Iamge2State>();
  s->enableState = MenuLook::Picture(g, "On", MenuIcons::Icon::StarGold, vec2(44, 44), vec2(0));
  s->disableState = MenuLook::Picture(g, "Off", MenuIcons::Icon::StarEmpty, vec2(40, 40), vec2(0));
  return s;
}

}  // namespace

// Builds the window from the veil forward and hides the root straight away. `screen` is filled in
// piece by piece as its widgets are made, and the window component follows once there is a page to
// give it. The listeners come last because they need both.
WindowShopCharacter* WindowShopCharacter::Build(engine::GameObject* parent) {
  engine::GameObject* root = engine::ui::Node("WindowShopCharacter", parent, vec2(0), vec2(0), vec2(0.5f));
  root->GetComponent<engine::RectTransform>()->Stretch();
  root->SetActive(false);
  MenuLook::Veil(root, 0.72f);
  // Narrow enough that the pack arrows fit whole on either side of it.
  engine::GameObject* panel = MenuLook::Panel(root, "Panel", vec2(1060, 620), vec2(0, -36), 0x1d3557fa, 0xffd166ff);
  engine::GameObject* page = engine::ui::Node("ScreenPack", panel, vec2(1060, 620), vec2(0), vec2(0.5f));
  auto* screen = page->AddComponent<ScreenPack>();

  // The pack's name on a ribbon over the panel.
  engine::GameObject* ribbon = MenuLook::Panel(panel, "Ribbon", vec2(520, 66), vec2(0, 306), 0xe76f51ff, 0xffd6a5ff);
  screen->labelPack = MenuLook::Caption(ribbon, "Title", vec2(540, 60), vec2(0, 2), 28);
  screen->labelPack->color = vec4(1);

  // The cells: four columns, three lines.
  engine::GameObject* grid = MenuLook::Panel(page, "Cells", vec2(596, 470), vec2(-218, 14), 0x14284bff, 0x3d5f94ff);
  for (int i = 0; i < 12; ++i) {
    const vec2 at(-219.0f + 146.0f * static_cast<float>(i % 4), 152.0f - 152.0f * static_cast<float>(i / 4));
    screen->items.push_back(ItemCharacterPreview::Build(grid, "Cell" + std::to_string(i + 1), at, 132));
  }

  // The selected character: its picture on a round stage, name, ability and epic stars.
  engine::GameObject* info = engine::ui::Node("MyMower", page, vec2(420, 500), vec2(300, 10), vec2(0.5f));
  MenuLook::Panel(info, "Stage", vec2(280, 240), vec2(0, 120), 0x9fd8ffff, 0xffffffff);
  screen->currentMower =
      engine::ui::Image("Picture", info, vec2(250, 250), vec2(0, 122), vec4(1))->GetComponent<engine::UIImage>();
  screen->labelNameMyMower = MenuLook::Caption(info, "Name", vec2(410, 40), vec2(0, -30), 26);
  screen->labelNameMyMower->color = MenuLook::kGold;
  engine::GameObject* stars = engine::ui::Node("Stars", info, vec2(150, 44), vec2(-90, -80), vec2(0.5f));
  for (int k = 0; k < 3; ++k) screen->stars.push_back(EpicStar(stars, k));
  screen->labelEpic = MenuLook::Caption(info, "Epic", vec2(200, 36), vec2(100, -80), 22);
  // Left-aligned so the text starts at 100 - 200 / 2 = 0, close to the stars, whose row ends at
  // -90 + 75 = -15. Centred text would drift away from them when it is short.
  screen->labelEpic->alignment = engine::TextAnchor::MiddleLeft;
  screen->labelDescriptionMyMower = MenuLook::Caption(info, "Ability", vec2(410, 110), vec2(0, -160), 18);

  // The price of a draw and the buy button.
  screen->price = engine::ui::Node("Price", page, vec2(200, 60), vec2(-330, -250), vec2(0.5f));
  MenuLook::Picture(screen->price, "Coin", MenuIcons::Icon::Coin, vec2(48, 48), vec2(-60, 0));
  screen->priceLabel = MenuLook::Caption(screen->price, "Value", vec2(130, 50), vec2(30, 0), 32);
  screen->priceLabel->color = MenuLook::kGold;
  screen->priceLabel->alignment = engine::TextAnchor::MiddleLeft;
  ItemGUI* buy = ScreenLook::TextButton(page, "Buy", 188, vec2(-110, -250), vec2(220, 72), MenuLook::kGreen, 30);
  screen->buttonUnblock = buy->gameObject();

  // The panel's edge is at 530 and the button's inner edge at 582 - 44 = 538, so the arrows stand
  // just clear of the panel.
  ItemGUI* last = ScreenLook::IconButton(panel, "Last", ScreenIcons::Icon::Arrow, vec2(-582, 20), MenuLook::kOrange, 88);
  // Both arrows use the same icon; this one is turned half round to point the other way.
  if (engine::Transform* icon = last->transform().Find("Icon")) icon->setLocalEulerAngles(glm::vec3(0, 0, 180));
  ItemGUI* next = ScreenLook::IconButton(panel, "Next", ScreenIcons::Icon::Arrow, vec2(582, 20), MenuLook::kOrange, 88);
  ItemGUI* closeButton =
      MenuLook::IconButton(panel, "Close", MenuIcons::Icon::Close, vec2(498, 262), MenuLook::kRed, 76);

  auto* window = root->AddComponent<WindowShopCharacter>();
  window->screenPack = screen;
  window->pageViewer = ScreenLook::Dots(panel, 8, vec2(300, -262), 34, 24);
  // Where the menus keep theirs, lit above the veil.
  BillingInfo* coins = BillingInfo::Build(root, vec2(-24, -24), vec2(1, 1));
  // Hung by its top right corner, so the offset of -24 is the margin from the root's corner
  // whatever the width of the box.
  coins->GetComponent<engine::RectTransform>()->pivot = vec2(1, 1);
  // Arabic: the coins over home's own, the grade after its stars and the price after its coin.
  MenuLook::FollowReadingOrder({coins->gameObject(), stars, screen->labelEpic->gameObject()});
  MenuLook::ChildrenFollowReadingOrder(screen->price);
  // Buying is left to the page, which knows the pack on show; paging and closing belong to the
  // window.
  buy->GetComponent<engine::Button>()->onClick.AddListener({screen, &ScreenPack::UnblockRandomMower});
  last->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowShopCharacter::LastPack});
  next->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowShopCharacter::NextPack});
  closeButton->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowShopCharacter::closeShop});

  auto* menu = root->AddComponent<MyGUI::Controllers::MenuGUI>();
  // The items are added line by line, from left to right as they lie on screen. The middle line is
  // framed by the arrows: "Last", cells 5 to 8, "Next". A fourth line holds the buy and close
  // buttons.
  for (int line = 0; line < 3; ++line) {
    if (line == 1) menu->addItem(last, line, false);
    for (int c = 0; c < 4; ++c)
      menu->addItem(screen->items[static_cast<size_t>(line * 4 + c)]->GetComponent<ItemGUI>(), line, false);
    if (line == 1) menu->addItem(next, line, false);
  }
  menu->addItem(buy, 3, false);
  menu->addItem(closeButton, 3, false);
  // Relies on the cells having been built above; the first of them is where the menu starts.
  menu->startItem = screen->items[0]->GetComponent<ItemGUI>();
  return window;
}
