/*
 * Puts together the level selection scene: camera, music, a canvas with three tabs and their
 * pages, and the bottom row. One MenuGUI is shared by the tabs and pages, which enter their items
 * under the row numbers below. The page objects come first because each tab stores a pointer to
 * its page, and then each page is filled by its own function. The campaign's ScreenSelectLevel
 * stays inactive until the end of BuildSelectedLevelScene, when its last fields have been set.
 */
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Graphic.h"
#include "engine/widgets/PointerEvents.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollRect.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/GameSounds.h"
#include "foundation/MusicController.h"
#include "foundation/SceneSetup.h"
#include "level/hud/LabelDynamicRecord.h"
#include "ui/KeptWindows.h"
#include "ui/MenuScenes.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuIcons.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/PageViewer.h"
#include "ui/framework/PageViewerItem.h"
#include "ui/framework/ScreenLook.h"
#include "ui/framework/TabItemGUI.h"
#include "ui/framework/TabItemGUIManager.h"
#include "ui/home/ButtonHome.h"
#include "ui/ranks/ItemUserLevel.h"
#include "ui/select/ItemChristmasLevel.h"
#include "ui/select/ItemMan.h"
#include "ui/select/LevelCellLook.h"
#include "ui/select/ScreenSelectDynamicalLvl.h"
#include "ui/select/ScreenSelectLevel.h"
#include "ui/select/SelectLevelTabs.h"
#include "ui/select/SetFigures.h"
#include "ui/shop/BillingInfo.h"
#include "ui/shop/WindowShopCharacter.h"

namespace {

using glm::vec2;
using glm::vec4;
using MyGUI::Controllers::ItemGUI;
using MyGUI::Controllers::MenuGUI;
using MyGUI::Controllers::TabItemGUI;

// Menu rows: the tabs (0), the campaign's three lines (1 to 3), then each other page's own rows
// and the bottom row. A move up or down keeps the index in the row, so the pages share no row:
// a campaign line holds only its cells, one column of a page above the same column below.
constexpr int kChristmasRow = 4;  // and 5
constexpr int kEndlessRow = 6;
constexpr int kBottomRow = 7;

// The static prefab is made on the first call and keeps its address from then on, which matters
// because NormalPage stores a pointer to it.
const engine::Prefab& ComicTemplate() {
  static const engine::Prefab comic{"ItemSelectCommics", [](engine::GameObject& g) { LevelCellLook::BuildComic(g); }};
  return comic;
}

// Both templates live as long as the program, so the returned reference stays valid; NormalPage
// keeps the address of the plain one and ChristmasPage clones the red one.
const engine::Prefab& CellTemplate(bool christmas) {
  static const engine::Prefab normal{"ItemSelectLevel", [](engine::GameObject& g) { LevelCellLook::Build(g, false); }};
  static const engine::Prefab xmas{"ItemChristmasLevel", [](engine::GameObject& g) { LevelCellLook::Build(g, true); }};
  return christmas ? xmas : normal;
}

void Camera() {
  engine::GameObject* cam = engine::GameObject::Create("Main Camera");
  cam->setTag("MainCamera");
  auto* camera = cam->AddComponent<engine::Camera>();
  camera->backgroundColor = vec4(0.2f, 0.45f, 0.3f, 1);
}

void Music() {
  engine::GameObject* music = engine::GameObject::Create("MenuMusic");
  auto* menu = music->AddComponent<MusicController>();
  menu->audioClips = GameSounds::MenuTracks();
  menu->loop = true;
}

// A tab: a pill with an icon or a caption, and a bright bar under it while its page shows.
TabItemGUI* Tab(engine::GameObject* parent, const char* name, int phrase, ScreenIcons::Icon icon, bool withIcon,
                float x, engine::GameObject* page) {
  ItemGUI* item = ScreenLook::TextButton(parent, name, phrase, vec2(x, 470), vec2(300, 90), MenuLook::kBlue, 32);
  if (withIcon) ScreenLook::Picture(item->gameObject(), "Icon", icon, vec2(80, 80), vec2(0, 4));
  // The pill is 90 high and ends 45 below its middle; the bar, 10 high around -64, begins at -59
  // and so leaves a gap of 14.
  engine::GameObject* bar =
      engine::ui::Image("Open", item->gameObject(), vec2(220, 10), vec2(0, -64), MenuLook::kGold);
  // Starts hidden, as no page has been opened yet; the tab gets it as activateSubstrate below.
  bar->SetActive(false);
  MenuLook::FollowReadingOrder({item->gameObject()});  // the tabs read from the right in Arabic
  auto* tab = item->gameObject()->AddComponent<TabItemGUI>();
  tab->content = page;
  tab->activateSubstrate = bar;
  return tab;
}

ItemGUI* Arrow(engine::GameObject* parent, const char* name, float x, bool back) {
  ItemGUI* a = ScreenLook::IconButton(parent, name, ScreenIcons::Icon::Arrow, vec2(x, -10), MenuLook::kOrange, 120);
  // Both arrows share one picture. Only the icon child is turned by half a circle, and the button
  // itself stays as it is; without an "Icon" child nothing is turned.
  if (back)
    if (engine::Transform* icon = a->transform().Find("Icon")) icon->setLocalEulerAngles(glm::vec3(0, 0, 180));
  return a;
}

// The campaign's page: the gliding strip of cells in its window, arrows, dots and a figure.
ScreenSelectLevel* NormalPage(engine::GameObject* screen, engine::GameObject* page, MenuGUI* menu) {
  const vec2 view(818, 774);
  engine::GameObject* levels = engine::ui::Node("Levels", page, view, vec2(0, 0), vec2(0.5f));
  levels->AddComponent<engine::RectMask>();
  // The whole window takes the drag, between the cells too.
  auto* hit = levels->AddComponent<engine::UIImage>();
  // Alpha 0 keeps the picture unseen while it still covers the window for the pointer.
  hit->color = vec4(0);
  // The position is the window's upper left corner, half its size from the middle: (-409, 387) for
  // 818 by 774. Together with the pivot (0, 1) below, the strip starts flush with the left edge
  // and runs on to the right beyond the mask.
  engine::GameObject* strip = engine::ui::Node("Strip", levels, vec2(10984, view.y), vec2(-view.x / 2, view.y / 2),
                                               vec2(0.5f));
  auto* stripRect = strip->GetComponent<engine::RectTransform>();
  stripRect->pivot = vec2(0, 1);
  auto* scroll = levels->AddComponent<engine::ScrollRect>();
  scroll->content = stripRect;
  scroll->vertical = false;
  auto* drag = levels->AddComponent<engine::PointerEvents>();

  // The window reaches 409 to each side and an arrow 120 wide at 560 begins at 500, so the arrows
  // stay clear of the cells.
  ItemGUI* last = Arrow(page, "Last", -560, true);
  ItemGUI* next = Arrow(page, "Next", 560, false);
  PageViewer* dots = ScreenLook::Dots(page, ScreenSelectLevel::MAX_PAGE, vec2(0, -418));

  engine::GameObject* figure = engine::ui::Image("Figure", page, vec2(300, 300), vec2(-790, -40), vec4(1));
  // Off while ItemMan is added and given its pictures, so it becomes active with all its lists
  // filled.
  figure->SetActive(false);
  auto* man = figure->AddComponent<ItemMan>();
  man->iconMan = figure->GetComponent<engine::UIImage>();
  // The campaign's list has two figures to choose from; each of the other three lists has a single
  // one.
  man->iconsMen = {SetFigures::Get(SetFigures::Figure::Gardener), SetFigures::Get(SetFigures::Figure::Dog)};
  man->iconsTerminator = {SetFigures::Get(SetFigures::Figure::Robot)};
  man->iconsParadise = {SetFigures::Get(SetFigures::Figure::Palm)};
  man->iconsSweets = {SetFigures::Get(SetFigures::Figure::Cupcake)};
  figure->SetActive(true);

  // The holder hangs under the screen and not under the page, so it is no part of the content that
  // the campaign's tab holds.
  engine::GameObject* holder = engine::GameObject::Create("ScreenSelectLevel", &screen->transform());
  holder->SetActive(false);  // wired before it builds the cells
  auto* s = holder->AddComponent<ScreenSelectLevel>();
  s->menuGUI = menu;
  s->scrollRect = scroll;
  s->scrollItems = levels->GetComponent<engine::RectTransform>();
  s->substrateItems = stripRect;
  s->exampleItem = &CellTemplate(false);
  s->exampleComic = &ComicTemplate();
  s->pageViewer = dots;
  s->buttonLast = last->gameObject();
  s->buttonNext = next->gameObject();
  // The listeners are bound to s itself, so they can only be added once the component exists,
  // although the drag area and arrows were made earlier.
  drag->onBeginDrag.AddListener({s, &ScreenSelectLevel::OnBeginDrag});
  drag->onEndDrag.AddListener({s, &ScreenSelectLevel::OnEndDrag});
  last->GetComponent<engine::Button>()->onClick.AddListener({s, &ScreenSelectLevel::LastPage});
  next->GetComponent<engine::Button>()->onClick.AddListener({s, &ScreenSelectLevel::NextPage});
  // The strip begins at its first page, so there is nothing to go back to and the dots start at 0.
  last->gameObject()->SetActive(false);
  dots->SelectPage(0);
  // Returned while its holder is still inactive: the caller sets the remaining fields and then
  // switches it on.
  return s;
}

// The Christmas page: eight red cells in two lines under the set's name.
std::vector<ItemGUI*> ChristmasPage(engine::GameObject* page, MenuGUI* menu) {
  engine::Text* title = MenuLook::Caption(page, "Title", vec2(800, 70), vec2(0, 330), 54, 246);
  title->color = vec4(1, 1, 1, 1);
  ScreenLook::Picture(page, "FlakeLeft", ScreenIcons::Icon::Snowflake, vec2(90, 90), vec2(-330, 330));
  ScreenLook::Picture(page, "FlakeRight", ScreenIcons::Icon::Snowflake, vec2(90, 90), vec2(330, 330));
  std::vector<ItemGUI*> cells;
  for (int n = 1; n <= 8; ++n) {
    const int col = (n - 1) % 4, line = (n - 1) / 4;
    engine::GameObject* g = engine::GameObject::Instantiate(CellTemplate(true), &page->transform());
    // The cell is off while it gets its name, place and number, so whatever runs on activation
    // finds numLevel set.
    g->SetActive(false);
    g->setName("Christmas" + std::to_string(n));
    g->GetComponent<engine::RectTransform>()->setAnchoredPosition(
        vec2(-309 + ScreenSelectLevel::distX * static_cast<float>(col), 110 - ScreenSelectLevel::distY * line));
    g->GetComponent<ItemChristmasLevel>()->numLevel = static_cast<uint8_t>(n);
    auto* item = g->GetComponent<ItemGUI>();
    // The line is added to the row number, so the two lines fill rows 4 and 5 and a move down from
    // the upper line has a row of its own to reach.
    menu->addItem(item, kChristmasRow + line, true);
    cells.push_back(item);
    g->SetActive(true);
  }
  // The cells come back in level order; the caller takes the front one, level 1, as the page's
  // start item.
  return cells;
}

// The endless page: the lawn that never ends, its record and a big play button.
ItemGUI* EndlessPage(engine::GameObject* page, MenuGUI* menu) {
  engine::GameObject* panel = MenuLook::Panel(page, "Panel", vec2(900, 640), vec2(0, 0));
  ScreenLook::Picture(panel, "Infinity", ScreenIcons::Icon::Infinity, vec2(260, 260), vec2(0, 130), MenuLook::kGold);
  engine::Text* record = MenuLook::Caption(panel, "Record", vec2(800, 60), vec2(0, -30), 44);
  record->color = vec4(1, 1, 1, 1);
  // Off until the label component knows which text it writes to.
  record->gameObject()->SetActive(false);
  record->gameObject()->AddComponent<LabelDynamicRecord>()->label = record;
  record->gameObject()->SetActive(true);
  ItemGUI* play = ScreenLook::IconButton(panel, "PlayEndless", ScreenIcons::Icon::Play, vec2(0, -190), MenuLook::kGreen, 170);
  // The component sits on the page, and the play button only calls its loadLevel.
  auto* screen = page->AddComponent<ScreenSelectDynamicalLvl>();
  play->GetComponent<engine::Button>()->onClick.AddListener({screen, &ScreenSelectDynamicalLvl::loadLevel});
  menu->addItem(play, kEndlessRow, true);
  return play;
}

}  // namespace

void BuildSelectedLevelScene(engine::Scene&) {
  SetUpScene();
  KeptWindows::Ensure();
  Camera();
  Music();
  engine::GameObject* canvas = ScreenLook::SceneCanvas("SelectCanvas", vec2(1920, 1080));
  ScreenLook::Backdrop(canvas, vec4(0.36f, 0.66f, 0.4f, 1), vec4(0.27f, 0.55f, 0.33f, 1));
  engine::GameObject* screen = ScreenLook::Fill(canvas, "SelectLevel");
  auto* menu = screen->AddComponent<MenuGUI>();

  // Made before the tabs, which store these pointers, and filled only after them.
  engine::GameObject* normal = ScreenLook::Fill(screen, "NormalPage");
  engine::GameObject* christmas = ScreenLook::Fill(screen, "ChristmasPage");
  engine::GameObject* endless = ScreenLook::Fill(screen, "EndlessPage");
  // The order is fixed by SelectLevelTabs::TabOf: 0 campaign, 1 Christmas, 2 endless. A swap here
  // would open the wrong page for the current set.
  TabItemGUI* tabs[] = {
      Tab(screen, "TabNormal", 0, ScreenIcons::Icon::Mower, true, -330, normal),
      Tab(screen, "TabChristmas", 246, ScreenIcons::Icon::Snowflake, false, 0, christmas),
      Tab(screen, "TabEndless", 0, ScreenIcons::Icon::Infinity, true, 330, endless),
  };
  auto* manager = screen->AddComponent<MyGUI::Controllers::TabItemGUIManager>();
  auto* switcher = screen->AddComponent<SelectLevelTabs>();
  switcher->menu = menu;
  // One pass fills the lists, so an index means the same tab in tabs and tabItems, as
  // OnTabSelected relies on when it uses one number for both.
  for (TabItemGUI* t : tabs) {
    manager->tabs.push_back(t);
    switcher->tabs.push_back(t);
    auto* item = t->GetComponent<ItemGUI>();
    switcher->tabItems.push_back(item);
    menu->addItem(item, 0, false);
  }

  std::vector<ItemGUI*> xmas = ChristmasPage(christmas, menu);
  ItemGUI* play = EndlessPage(endless, menu);
  ScreenSelectLevel* select = NormalPage(screen, normal, menu);
  select->dynamicalScreen = endless;
  // Indexed like the tabs. The null entry makes SelectLevelTabs::Start leave the menu's start item
  // alone when the campaign opens.
  switcher->startItems = {nullptr, xmas.front(), play};

  // The bottom row: home and the rank badge; the coins above on the right.
  ItemGUI* home = MenuLook::IconButton(screen, "Home", MenuIcons::Icon::Home, vec2(-800, -462), MenuLook::kBlue, 120);
  home->gameObject()->AddComponent<ButtonHome>();
  ItemUserLevel* badge = ItemUserLevel::Build(screen, vec2(-24, 20), vec2(1, 0));
  // With the pivot in the badge's lower right corner, the offset (-24, 20) is the margin to the
  // screen's corner, whatever the badge's size.
  badge->GetComponent<engine::RectTransform>()->pivot = vec2(1, 0);
  auto* badgeItem = badge->gameObject()->AddComponent<ItemGUI>();
  // The fill is fully clear, so only the border is drawn around the badge and its content stays
  // visible.
  engine::GameObject* ring = MenuLook::Panel(badge->gameObject(), "Selected", vec2(456, 156), vec2(0), 0x00000000,
                                             0xffed59ff);
  // Starts hidden, since it is the skin for the selected state.
  ring->SetActive(false);
  badgeItem->SelectedSkin = ring;
  ItemGUI* shop = ScreenLook::TextButton(screen, "Shop", 234, vec2(-560, -462), vec2(280, 84), MenuLook::kOrange, 28);
  // Listed from left to right. These items are not added to the menu here, unlike the tabs; the
  // campaign's screen receives them together with their row number.
  select->bottomElements = {home, shop, badgeItem};
  select->bottomRow = kBottomRow;
  BillingInfo* coins = BillingInfo::Build(canvas, vec2(-30, -34), vec2(1, 1));
  // The scale below works from the pivot, so the coins grow to the left and down and keep their
  // margins of 30 and 34 to the corner.
  coins->GetComponent<engine::RectTransform>()->pivot = vec2(1, 1);
  coins->transform().setLocalScale(glm::vec3(1.3f, 1.3f, 1));
  // The shop keeps the home screen's layout on a canvas of its own over this one.
  WindowShopCharacter* shopWindow = WindowShopCharacter::Build(ScreenLook::SceneCanvas("ShopCanvas", vec2(1280, 720), 5));
  shop->GetComponent<engine::Button>()->onClick.AddListener({shopWindow, &WindowShopCharacter::openShop});
  // Has to stay after the lines that set dynamicalScreen, bottomElements and bottomRow, because
  // activation is when the screen starts to use them.
  select->gameObject()->SetActive(true);
}
