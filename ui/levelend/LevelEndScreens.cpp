/*
 * Builds the level scene's end screens from code. Build() makes one canvas, asks WaysOut() once
 * which buttons lead somewhere, and passes the answer to the level-clear, out-of-fuel and
 * level-failed builders. Each screen builder lays out a Frame, adds the screen's component, wires
 * its fields and buttons, and leaves the root inactive; activating that root later is what starts
 * its ScreenShowAnimation. The two failure screens share BuildFailure(), which also gives them the
 * same ways out. The finished screens are handed to a GameOverGUI on the same canvas.
 */
#include "ui/levelend/LevelEndScreens.h"

#include <string>

#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/GameScenes.h"
#include "foundation/GameSounds.h"
#include "foundation/LevelManager.h"
#include "foundation/ScenesList.h"
#include "level/flow/Game.h"
#include "level/hud/InfoDynamicalScore.h"
#include "level/hud/LabelDynamicRecord.h"
#include "services/ads/ButtonAdCoinsReward.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/PhraseFormat.h"
#include "ui/framework/SparkleBurst.h"
#include "ui/framework/Star.h"
#include "ui/framework/WindowInfo.h"
#include "ui/levelend/FoldingRoom.h"
#include "ui/levelend/GameOverGUI.h"
#include "ui/levelend/ItemsShowedByTime.h"
#include "ui/levelend/LabelGameOver.h"
#include "ui/levelend/LevelClearGUI.h"
#include "ui/levelend/LevelFiledGUI.h"
#include "ui/levelend/OutOfEnergyGUI.h"
#include "ui/levelend/ScreenShowAnimation.h"
#include "ui/levelend/WindowGreatScore.h"

namespace LevelEndScreens {
namespace {

using glm::vec2;
using glm::vec4;
using MyGUI::Controllers::ItemGUI;
using MyGUI::Controllers::MenuGUI;
using Icon = MenuIcons::Icon;

// Phrase numbers for captions whose text is fixed, given to MenuLook::Caption as its last
// argument. Captions made without one get their text later, from a screen's own code or from
// setText.
constexpr int kOutOfEnergyPhrase = 177;
constexpr int kNewRecordPhrase = 181;
constexpr int kNewBatteryPhrase = 179;

// The level flow's navigation, found when pressed: the scene's Game may be made after the screens.
void Next() {
  // With no Game in the scene a press does nothing; Replay, LevelsFromClear and Home hold to the
  // same rule.
  if (Game* g = Game::Instance()) g->NextLevelFromComplete();
}
void Replay() {
  if (Game* g = Game::Instance()) g->Replay();
}
void LevelsFromClear() {
  if (Game* g = Game::Instance()) g->SelectLevelFromComplete();
}
// The failure screens' way to the selection. It needs no Game instance, while the clear screen
// goes through SelectLevelFromComplete on the running Game.
void Levels() { Game::OpenSelectedLevelScreen(); }
void Home() {
  if (Game* g = Game::Instance()) g->OpenHomeScreen();
}

// Which ways out lead somewhere: no Next while the next lawn has no layout (the last level of a
// set has none, and its Next leads to the selection), no Levels while the level selection is
// still bare.
struct Ways {
  bool next = true;
  bool levels = true;
};

// Works from LevelManager's current type and level at the moment of the call, so both must already
// be set. On level 7 it looks for the layout of level 8 of the same type; on the last level of a
// set the lookup is skipped and Next stays.
Ways WaysOut() {
  const std::string& type = LevelManager::CurrentType();
  Ways w;
  w.next = Game::LastLevelOfItsSet() ||
           engine::Resources::HasPrefab(Game::LayoutPath(type, LevelManager::CurrentLevel() + 1));
  w.levels = !IsBareScene(LevelManager::IsSuperPack(type) ? ScenesList::SUPER_LEVELS : ScenesList::SELECTED_LEVEL);
  return w;
}

// Lays the shown buttons of a row out side by side, `gap` apart, around the row's middle.
void Spread(std::initializer_list<ItemGUI*> items, float gap) {
  // Only active buttons are counted and placed, so a caller switches off the unwanted ones first.
  // The test is activeSelf, which ignores the parents, so it works inside a row that is itself
  // hidden. With a gap of 165, four buttons land at -247.5, -82.5, 82.5 and 247.5, and three at
  // -165, 0 and 165.
  int shown = 0;
  for (ItemGUI* i : items) shown += i->gameObject()->activeSelf() ? 1 : 0;
  float x = -gap * static_cast<float>(shown - 1) / 2;
  for (ItemGUI* i : items) {
    if (!i->gameObject()->activeSelf()) continue;
    i->transform().setLocalPosition(glm::vec3(x, 0, 0));
    x += gap;
  }
}

// The action is a plain function without captured state, so the listener holds no pointer to a
// screen or to a Game that could be gone by the time of the press.
ItemGUI* Button(engine::GameObject* parent, const char* name, Icon icon, vec2 pos, vec4 colour, void (*action)(),
                float size = 112) {
  ItemGUI* item = MenuLook::IconButton(parent, name, icon, pos, colour, size);
  item->GetComponent<engine::Button>()->onClick.AddListener(engine::Delegate<void()>(action));
  return item;
}

// The veil, the panel, and the show that grows it in.
struct Frame {
  engine::GameObject* root;
  engine::GameObject* panel;
  ScreenShowAnimation* show;
};

// Stretches the root over the whole canvas and gives the show its veil and panel. onShown stays
// unset here: a screen that must wait for the panel to land sets it itself, as BuildLevelClear
// does, and for the others the show just ends.
Frame MakeFrame(engine::GameObject* canvas, const char* name, vec2 size, unsigned colour, unsigned border) {
  Frame f;
  f.root = engine::ui::Node(name, canvas, vec2(0), vec2(0), vec2(0.5f));
  f.root->GetComponent<engine::RectTransform>()->Stretch();
  engine::GameObject* veil = MenuLook::Veil(f.root, 0);
  f.panel = MenuLook::Panel(f.root, "Panel", size, MenuLook::kEndPanelPos, colour, border);
  f.show = f.root->AddComponent<ScreenShowAnimation>();
  f.show->veilAlpha = 0.45f;  // the lawn shows through
  f.show->veil = veil->GetComponent<engine::UIImage>();
  f.show->panel = f.panel;
  return f;
}

// The three pictures lie on the same spot at the same size, one for each state of the star, and
// Star gets them all to switch between. The index counts from 0 and the node's name from 1, so
// index 0 makes "Star1".
Star* MakeStar(engine::GameObject* panel, int index, vec2 pos, float size) {
  engine::GameObject* g = engine::ui::Node("Star" + std::to_string(index + 1), panel, vec2(size), pos, vec2(0.5f));
  auto* star = g->AddComponent<Star>();
  star->disabledGO = MenuLook::Picture(g, "Empty", Icon::StarEmpty, vec2(size), vec2(0));
  star->unlockedGO = MenuLook::Picture(g, "EarnedBefore", Icon::StarDim, vec2(size), vec2(0));
  star->enabledGO = MenuLook::Picture(g, "Earned", Icon::StarGold, vec2(size), vec2(0));
  engine::GameObject* sparkles = engine::ui::Node("Sparkles", g, vec2(size), vec2(0), vec2(0.5f));
  sparkles->AddComponent<SparkleBurst>();
  star->particles = sparkles;
  return star;
}

// A coin and a count beside it.
engine::Text* CoinCount(engine::GameObject* parent, const char* name, vec2 pos, int fontSize, vec4 colour,
                        engine::GameObject** holder) {
  // The coin and the count hang on one node, which goes out through holder so that a caller can
  // show or hide the pair together. The text is aligned left, so its first digit stays beside the
  // coin however long the number grows.
  engine::GameObject* g = engine::ui::Node(name, parent, vec2(240, 64), pos, vec2(0.5f));
  MenuLook::Picture(g, "Coin", Icon::Coin, vec2(48, 48), vec2(-70, 0));
  engine::Text* t = MenuLook::Caption(g, "Count", vec2(170, 60), vec2(42, 0), fontSize);
  t->alignment = engine::TextAnchor::MiddleLeft;
  t->color = colour;
  MenuLook::ChildrenFollowReadingOrder(g);  // Arabic: the count on the coin's left
  if (holder) *holder = g;
  return t;
}

// Hangs on the canvas and not inside the level-clear root, so its visibility doesn't depend on
// that screen's. It starts hidden and comes back as an IWindwow, the type in which LevelClearGUI
// keeps it.
IWindwow* BuildBatteryWindow(engine::GameObject* canvas) {
  engine::GameObject* root = engine::ui::Node("WindowUnblockBattery", canvas, vec2(0), vec2(0), vec2(0.5f));
  root->GetComponent<engine::RectTransform>()->Stretch();
  MenuLook::Veil(root);
  engine::GameObject* panel = MenuLook::Panel(root, "Panel", MenuLook::kEndPanelSize, MenuLook::kEndPanelPos,
                                              MenuLook::kEndPanelColour, 0x8ecae6ff);
  engine::Text* title = MenuLook::Caption(panel, "Title", vec2(800, 60), vec2(0, 220), 38, kNewBatteryPhrase);
  title->color = MenuLook::kGold;
  MenuLook::Picture(panel, "Battery", Icon::Battery, vec2(360, 216), vec2(0, 30));
  ItemGUI* ok = MenuLook::IconButton(panel, "Ok", Icon::Ok, vec2(0, -196), MenuLook::kGreen, 110);
  auto* window = root->AddComponent<WindowInfo>();
  // The cast makes the object's type match that of the bound method, since close is named through
  // the base IWindwow.
  ok->GetComponent<engine::Button>()->onClick.AddListener({static_cast<IWindwow*>(window), &IWindwow::close});
  MenuLook::Menu(root, {ok});
  root->SetActive(false);
  return window;
}

LevelClearGUI* BuildLevelClear(engine::GameObject* canvas, const Ways& ways) {
  Frame f = MakeFrame(canvas, "LevelClearGUI", MenuLook::kEndPanelSize, 0x1d3557f2, 0xffd166ff);
  engine::GameObject* p = f.panel;
  engine::Text* level = MenuLook::Caption(p, "LevelLabel", vec2(600, 60), vec2(0, 236), 44);
  level->color = MenuLook::kGold;
  engine::GameObject* time = engine::ui::Node("LevelTime", p, vec2(260, 44), vec2(0, 180), vec2(0.5f));
  MenuLook::Picture(time, "Clock", Icon::Clock, vec2(34, 34), vec2(-66, 0));
  engine::Text* timeText = MenuLook::Caption(time, "TimeLabel", vec2(160, 44), vec2(20, 0), 30);
  engine::GameObject* record = MenuLook::Panel(p, "NewRecord", vec2(250, 52), vec2(270, 180), 0xe63946ff, 0xffd166ff);
  record->transform().setLocalEulerAngles(glm::vec3(0, 0, -8));
  MenuLook::Caption(record, "NewRecordLabel", vec2(240, 44), vec2(0, 0), 24, kNewRecordPhrase);

  auto* clear = f.root->AddComponent<LevelClearGUI>();
  clear->labelLevel = level;
  clear->labelTime = timeText;
  clear->labelNewRecord = record;
  // Left to right, with the middle star larger and higher. The vector's order matters, as the
  // screen brings the stars in one by one.
  clear->stars = {MakeStar(p, 0, vec2(-175, 70), 130), MakeStar(p, 1, vec2(0, 96), 160),
                  MakeStar(p, 2, vec2(175, 70), 130)};
  clear->labelNumCoins = CoinCount(p, "CoinsInfo", vec2(-140, -54), 36, MenuLook::kGold, &clear->coinsInfo);
  clear->labelFirstReward =
      CoinCount(p, "FirstReward", vec2(150, -54), 36, vec4(0.6f, 1, 0.55f, 1), &clear->firstReward);
  // Only these three are handed over, not all the children of the panel, so the level's name, the
  // stars and the balance are left out of the reordering.
  MenuLook::FollowReadingOrder({MenuLook::Picture(clear->firstReward, "Bonus", Icon::StarGold, vec2(28, 28),
                                                  vec2(-96, 24)),
                                clear->coinsInfo, clear->firstReward});
  MenuLook::ChildrenFollowReadingOrder(time);
  engine::GameObject* balance = nullptr;
  clear->labelTotalCoins = CoinCount(p, "Balance", vec2(-310, 236), 26, MenuLook::kPaleText, &balance);

  // The coin-video offer: it shows only while a video is ready.
  engine::GameObject* ad = MenuLook::Panel(p, "AdCoins", vec2(220, 70), vec2(0, -128), 0x2a9d8fff, 0xf1faeeff);
  // The panel is built as a plain picture; its image has to take pointer hits for the Button added
  // next to be pressed.
  ad->GetComponent<engine::UIImage>()->raycastTarget = true;
  ad->AddComponent<engine::Button>();
  MenuLook::Picture(ad, "Video", Icon::Video, vec2(50, 50), vec2(-70, 0));
  engine::Text* adReward = MenuLook::Caption(ad, "Reward", vec2(130, 60), vec2(30, 0), 28);
  MenuLook::ChildrenFollowReadingOrder(ad);
  // Switched off before the offer component is added, so labelReward is set by the time the
  // component first wakes.
  ad->SetActive(false);
  auto* offer = ad->AddComponent<ButtonAdCoinsReward>();
  offer->labelReward = adReward;
  clear->buttonAd = offer;

  engine::GameObject* row = engine::ui::Node("Buttons", p, vec2(760, 130), vec2(0, -218), vec2(0.5f));
  // The row stays hidden through the reveal of stars and coins; the screen brings its buttons in
  // later through the ItemsShowedByTime group.
  row->SetActive(false);
  ItemGUI* home = Button(row, "Home", Icon::Home, vec2(0), MenuLook::kViolet, Home, 100);
  ItemGUI* levels = Button(row, "Levels", Icon::Levels, vec2(0), MenuLook::kBlue, LevelsFromClear, 100);
  ItemGUI* replay = Button(row, "Replay", Icon::Replay, vec2(0), MenuLook::kOrange, Replay, 100);
  ItemGUI* next = Button(row, "Next", Icon::Next, vec2(0), MenuLook::kGreen, Next, 130);
  // Both switches come before Spread, which closes the gaps. Without Next the other three sit at
  // -165, 0 and 165; without Levels as well, Home and Replay sit at -82.5 and 82.5.
  next->gameObject()->SetActive(ways.next);
  levels->gameObject()->SetActive(ways.levels);
  Spread({home, levels, replay, next}, 165);
  auto* group = row->AddComponent<ItemsShowedByTime>();
  group->buttons = {home->gameObject(), levels->gameObject(), replay->gameObject(), next->gameObject()};
  MenuGUI* menu = MenuLook::Menu(row, {home, levels, replay, next});
  // The menu must start on a button that is shown: Next if it leads somewhere, else Levels, else
  // Home, which is never switched off here.
  menu->startItem = ways.next ? next : ways.levels ? levels : home;
  clear->buttonsToNormalLevel = group;
  clear->windowUnblockBattery = BuildBatteryWindow(canvas);

  // The reveal hangs on the end of the show, so the stars and coins don't start while the panel is
  // still growing.
  f.show->onShown = {clear, &LevelClearGUI::completeAnimation};
  f.root->SetActive(false);
  return clear;
}

// The parts both failure screens share: the caption, the level's name (or the endless score), and
// the ways out, each hidden until the screen reveals it.
struct FailureParts {
  Frame frame;
  engine::GameObject* caption;
  engine::GameObject* levelName;
  engine::GameObject* score;
  // The same buttons in the same order, Replay, Levels if it leads somewhere, then Home: as
  // objects for the screen to reveal one by one, and as items for its menu.
  std::vector<engine::GameObject*> buttons;
  std::vector<ItemGUI*> items;
};

// From the top: the caption, the level's name, the continue offer's room (if the screen has
// one), the ways out.
FailureParts BuildFailure(engine::GameObject* canvas, const char* name, const Ways& ways, float offerRoom) {
  FailureParts parts;
  // The offer's room makes the panel taller and moves its parts apart. With a room of 100 the
  // panel is 540 high and the row sits at -175; with 0 they are 440 and -125. Either way the row's
  // middle stays 95 above the panel's bottom edge.
  parts.frame = MakeFrame(canvas, name, vec2(780, 440 + offerRoom), 0x2b2d42f2, 0xef476fff);
  engine::GameObject* p = parts.frame.panel;
  parts.caption = engine::ui::Node("Caption", p, vec2(700, 150), vec2(0, 130 + 0.4f * offerRoom), vec2(0.5f));
  parts.levelName = engine::ui::Node("LevelName", p, vec2(600, 50), vec2(0, 30 + offerRoom / 2), vec2(0.5f));
  engine::Text* levelText = MenuLook::Caption(parts.levelName, "Label", vec2(600, 50), vec2(0), 30);
  levelText->setText(PhraseFormat::With(LevelClearGUI::kLevelPhrase, LevelManager::CurrentLevel()));
  // The endless run's result large, the record below it.
  parts.score = MenuLook::Panel(p, "DynamicalResult", vec2(340, 120), vec2(0, 10 + 0.4f * offerRoom), 0x10203ad0,
                                0xffffff60);
  engine::Text* result = MenuLook::Caption(parts.score, "Result", vec2(400, 64), vec2(0, 20), 56);
  result->color = MenuLook::kGold;
  engine::Text* record = MenuLook::Caption(parts.score, "Record", vec2(400, 40), vec2(0, -32), 28);
  parts.score->SetActive(false);  // settings first; on any other set they never wake
  parts.score->AddComponent<InfoDynamicalScore>()->label = result;
  record->gameObject()->AddComponent<LabelDynamicRecord>();
  engine::GameObject* row = engine::ui::Node("Buttons", p, vec2(700, 130), vec2(0, -125 - offerRoom / 2), vec2(0.5f));
  ItemGUI* replay = Button(row, "Replay", Icon::Replay, vec2(0), MenuLook::kOrange, Replay, 116);
  ItemGUI* levels = Button(row, "Levels", Icon::Levels, vec2(0), MenuLook::kBlue, Levels, 116);
  ItemGUI* home = Button(row, "Home", Icon::Home, vec2(0), MenuLook::kViolet, Home, 116);
  // Switched off before Spread so that it takes no place: three buttons stand at -190, 0 and 190,
  // two at -95 and 95.
  levels->gameObject()->SetActive(ways.levels);
  Spread({replay, levels, home}, 190);
  parts.items = {replay, home};
  parts.buttons = {replay->gameObject()};
  if (ways.levels) {
    parts.buttons.push_back(levels->gameObject());
    // Position 1 puts Levels between Replay and Home, matching its place on the screen and in the
    // reveal list.
    parts.items.insert(parts.items.begin() + 1, levels);
  } else {
    // The failure screens switch on what their list holds, and this button is in neither list, so
    // it is removed outright.
    engine::GameObject::Destroy(levels->gameObject());
  }
  parts.buttons.push_back(home->gameObject());
  // Hidden only now, because Spread above skips inactive buttons and would have left them all at
  // the row's middle.
  for (engine::GameObject* b : parts.buttons) b->SetActive(false);
  return parts;
}

// Used twice, for the height BuildFailure adds and for the height FoldingRoom takes back. The two
// must agree, or the folded panel would not close up by exactly the offer's room.
constexpr float kOfferRoom = 100;

OutOfEnergyGUI* BuildOutOfFuel(engine::GameObject* canvas, const Ways& ways) {
  FailureParts parts = BuildFailure(canvas, "OutOfEnergyGUI", ways, kOfferRoom);
  engine::Text* caption =
      MenuLook::Caption(parts.caption, "Label", vec2(700, 80), vec2(0, -20), 52, kOutOfEnergyPhrase);
  caption->color = vec4(1, 0.45f, 0.35f, 1);
  caption->gameObject()->AddComponent<GameScreen::LabelGameOver>();
  MenuLook::Picture(parts.caption, "EmptyBattery", Icon::BatteryEmpty, vec2(120, 72), vec2(0, 48))
      ->AddComponent<GameScreen::LabelGameOver>();
  parts.caption->SetActive(false);
  // The continue: one video for a share of a tank, above the ways out.
  engine::GameObject* offer =
      engine::ui::Node("ContinueOffer", parts.frame.panel, vec2(200, 120), vec2(0, -22), vec2(0.5f));
  ItemGUI* cont = MenuLook::IconButton(offer, "Continue", Icon::Continue, vec2(0, 0), MenuLook::kGreen, 100);
  MenuLook::Picture(offer, "Video", Icon::Video, vec2(40, 40), vec2(48, -34));
  // No offer (no video ready, the continue taken): the panel closes up over its room.
  auto* fold = offer->AddComponent<FoldingRoom>();
  fold->panel = parts.frame.panel;
  fold->room = kOfferRoom;
  // The offer starts hidden, so the panel starts closed up as well.
  fold->Fold(true);
  offer->SetActive(false);
  auto* screen = parts.frame.root->AddComponent<OutOfEnergyGUI>();
  cont->GetComponent<engine::Button>()->onClick.AddListener({screen, &OutOfEnergyGUI::buyContinousGame});
  screen->label = parts.caption;
  screen->contGameLabels = offer;
  screen->buttons = parts.buttons;
  screen->labelLevelFiled = parts.levelName;
  screen->infoDynamicalScore = parts.score;
  auto* menu = parts.frame.root->AddComponent<MenuGUI>();
  // The continue is entered under 0 and the ways out under 1, following their places on the panel,
  // the offer above the row.
  menu->addItem(cont, 0, false);
  for (ItemGUI* i : parts.items) menu->addItem(i, 1, false);
  // Replay is the first item on every level, while the continue may not be offered, so the menu
  // starts on Replay.
  menu->startItem = parts.items.front();
  screen->menuGUI = menu;
  parts.frame.root->SetActive(false);
  return screen;
}

// Has no continue offer, so it asks BuildFailure for no extra room and needs no FoldingRoom.
LevelFiledGUI* BuildLevelFailed(engine::GameObject* canvas, const Ways& ways) {
  FailureParts parts = BuildFailure(canvas, "LevelFiledGUI", ways, 0);
  MenuLook::Picture(parts.caption, "Failed", Icon::Close, vec2(120, 120), vec2(0, 0), vec4(1, 0.4f, 0.35f, 1))
      ->AddComponent<GameScreen::LabelGameOver>();
  parts.caption->SetActive(false);
  auto* screen = parts.frame.root->AddComponent<LevelFiledGUI>();
  screen->label = parts.caption;
  screen->labelsGameOver = parts.buttons;
  screen->labelLevelFiled = parts.levelName;
  screen->infoDynamicalScore = parts.score;
  // The number of items depends on whether Levels exists, so the menu is made empty and filled in
  // a loop.
  MenuGUI* menu = MenuLook::Menu(parts.frame.root, {});
  for (ItemGUI* i : parts.items) menu->addItem(i, 0, false);
  menu->startItem = parts.items.front();
  screen->menuGUI = menu;
  parts.frame.root->SetActive(false);
  return screen;
}

WindowGreatScore* BuildGreatScore(engine::GameObject* canvas) {
  Frame f = MakeFrame(canvas, "WindowGreatScore", vec2(700, 420), 0x1d3557f2, 0xffd166ff);
  engine::Text* score = MenuLook::Caption(f.panel, "Score", vec2(600, 90), vec2(0, 90), 72);
  score->color = MenuLook::kGold;
  // Gets no phrase here: the line depends on the score, and WindowGreatScore::Show picks it.
  engine::Text* praise = MenuLook::Caption(f.panel, "Praise", vec2(620, 90), vec2(0, -10), 30);
  ItemGUI* ok = MenuLook::IconButton(f.panel, "Ok", Icon::Ok, vec2(0, -140), MenuLook::kGreen, 100);
  auto* window = f.root->AddComponent<WindowGreatScore>();
  window->labelScrore = score;
  window->labelGreateScrore = praise;
  ok->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowGreatScore::Close});
  MenuLook::Menu(f.root, {ok});
  f.root->SetActive(false);
  return window;
}

}  // namespace

// Call it once the current level and type are set: the ways out and the level's name on the
// failure screens are read here and not refreshed later. All the screens come out hidden, and the
// returned dispatcher holds the pointers to them.
GameOverGUI* Build(const Parts& parts) {
  GameSounds::Register();
  engine::GameObject* canvas = engine::GameObject::Create("LevelEndGUI");
  canvas->AddComponent<engine::Canvas>()->sortingOrder = 10;  // over the in-level display
  const Ways ways = WaysOut();
  auto* gui = canvas->AddComponent<GameOverGUI>();
  gui->levelClear = BuildLevelClear(canvas, ways);
  gui->outOfFuel = BuildOutOfFuel(canvas, ways);
  gui->levelFail = BuildLevelFailed(canvas, ways);
  gui->windowGreatScore = BuildGreatScore(canvas);
  gui->hidedObjectsGUI = parts.gameGUI;
  gui->grassController = parts.grass;
  return gui;
}

}  // namespace LevelEndScreens
