/*
 * Builds the settings window and moves the player between it, the main menu and the language
 * window. Build assembles everything under a hidden root: helpers make the volume, quality and
 * screen rows, each filled while its node is inactive, and the items they return are then placed
 * line by line in the keyboard menu. The WindowSetting component has to exist before the screen
 * rows, which store their resolution controller in it. At run time open and close switch the root,
 * while OnEnable and OnDisable keep the shared opened flag and the close command in step with it.
 */
#include "ui/settings/WindowSetting.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/GameSounds.h"
#include "ui/framework/IWindwow.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/ProgressbarSegment.h"
#include "ui/framework/ScreenLook.h"
#include "ui/framework/SegmentProgressbar.h"
#include "ui/settings/AntiAliasingControllerGUI.h"
#include "ui/settings/BloomControllerGUI.h"
#include "ui/settings/MonitorSelectorGUI.h"
#include "ui/settings/ScreenResolutionsController.h"
#include "ui/settings/ShadowControllerGUI.h"
#include "ui/settings/SliderToMonitor.h"
#include "ui/settings/WindowModeController.h"
#include "ui/settings/VolumeControllerGUI.h"
#include "ui/settings/VolumeControllerInitilizerGUI.h"
#include "ui/settings/WindowSelectLanguage.h"

using glm::vec2;
using glm::vec4;
using MyGUI::Controllers::ItemGUI;

// Shows the window and then refreshes the resolution text, which may have changed while it was
// hidden. The controller is null in a window built without the screen rows, hence the check. The
// flag is static, so it is one value for the whole class and not one per window.
void WindowSetting::open() {
  gameObject()->SetActive(true);
  opened_ = true;
  if (screenResolutionsController) screenResolutionsController->UpdateLabel();
}

// Hides the window and nothing more; opening whatever comes next is left to the caller, as
// openMainMenu and openWindowSelectLanguage do.
void WindowSetting::close() {
  gameObject()->SetActive(false);
  opened_ = false;
}

// Both the Close button and the close command end here. A window built with no main menu simply
// closes.
void WindowSetting::openMainMenu() {
  if (mainMenu) mainMenu->open();
  close();
}

void WindowSetting::openWindowSelectLanguage() {
  close();
  if (windowSelectLanguage) windowSelectLanguage->open();
}

// The close command is heard just while the window is enabled, so a hidden settings window does
// not answer it and open the main menu over another screen.
void WindowSetting::OnEnable() {
  opened_ = true;
  closeCommand_.Listen(true);
}

void WindowSetting::OnDisable() {
  opened_ = false;
  closeCommand_.Listen(false);
}

namespace {

// The count sets the bar's width, the segment positions and the colour blend, but the step of 10
// in each segment's progress is fixed: with another count the last segment would no longer stand
// for 100.
constexpr int kSegments = 10;

// Ten segments from quiet to loud, growing taller to the right; a click on one takes its level.
ProgressbarSegment* SegmentBar(engine::GameObject* row, vec2 pos) {
  engine::GameObject* g = engine::ui::Node("Bar", row, vec2(kSegments * 40, 60), pos, vec2(0.5f));
  g->SetActive(false);  // its segments first
  auto* bar = g->AddComponent<ProgressbarSegment>();
  for (int i = 0; i < kSegments; ++i) {
    // Heights run from 22 to 54.4. The vertical offset (h - 58) / 2 cancels half the height, so
    // the bottom edges line up at -29: for h = 22 the centre is -18 and the bottom -18 - 11 = -29.
    // Horizontally the centres go from -180 to 180, symmetrical about the bar's middle.
    const float h = 22.0f + 3.6f * static_cast<float>(i);
    const vec2 at(40.0f * (static_cast<float>(i) - (kSegments - 1) / 2.0f), (h - 58) / 2);
    engine::GameObject* s = engine::ui::Image("Segment" + std::to_string(i + 1), g, vec2(32, h), at,
                                              vec4(0.05f, 0.08f, 0.15f, 0.7f));
    s->GetComponent<engine::UIImage>()->raycastTarget = true;
    // Dividing by kSegments - 1 makes the blend reach both ends: 0 is pure green on the first
    // segment, 9 / 9 = 1 pure gold on the last.
    const float t = static_cast<float>(i) / (kSegments - 1);
    engine::GameObject* lit = engine::ui::Image("On", s, vec2(28, h - 4), vec2(0), glm::mix(MenuLook::kGreen, MenuLook::kGold, t));
    auto* seg = s->AddComponent<SegmentProgressbar>();
    // Levels are 10, 20 and so on to 100, so the lowest click gives 10 and no segment stands for
    // silence.
    seg->progress = (i + 1) * 10;
    seg->activeState = lit;
    // The listener is bound to this segment's own component, which carries the level, so one
    // handler serves all ten.
    s->AddComponent<engine::Button>()->onClick.AddListener({seg, &SegmentProgressbar::clickSegment});
    bar->segments.push_back(seg);
  }
  g->SetActive(true);
  return bar;
}

// A row on its own node, its icon the menu item ("SoundRow"), the bar, then the speaker showing
// the level.
VolumeControllerGUI* VolumeRow(engine::GameObject* panel, const std::string& rowName, const std::string& itemName,
                               VolumeManager::TypeVolume type, ScreenIcons::Icon icon, float y, const char* sample) {
  // The row stays inactive until its controller has its type, item, bar, pictures and sound;
  // activating it earlier would let the controller start with null fields.
  engine::GameObject* row = engine::ui::Node(rowName, panel, vec2(760, 90), vec2(0, y), vec2(0.5f));
  row->SetActive(false);
  ItemGUI* item = ScreenLook::IconButton(row, itemName, icon, vec2(-300, 0), MenuLook::kBlue, 84);
  ProgressbarSegment* bar = SegmentBar(row, vec2(40, 0));
  auto* volume = row->AddComponent<VolumeControllerGUI>();
  volume->typeVolume = type;
  volume->rowItem = item;
  volume->progressbar = bar;
  // The three speakers lie on the same spot at x = 310, so they are alternatives for one place and
  // would cover each other if shown together.
  volume->icoFullVolume = ScreenLook::Picture(row, "VolumeFull", ScreenIcons::Icon::SpeakerFull, vec2(64), vec2(310, 0));
  volume->icoMiddleVolume = ScreenLook::Picture(row, "VolumeHalf", ScreenIcons::Icon::SpeakerHalf, vec2(64), vec2(310, 0));
  volume->icoNoVolume = ScreenLook::Picture(row, "VolumeMute", ScreenIcons::Icon::SpeakerMute, vec2(64), vec2(310, 0),
                                            vec4(1, 0.55f, 0.5f, 1));
  volume->SetSound(engine::SoundBank::Get(sample));
  row->SetActive(true);
  return volume;
}

// A switch's two items: the shown one says the state; pressing it switches.
template <class Row>
Row* Toggle(engine::GameObject* row, ItemGUI* on, ItemGUI* off) {
  // Row has to derive from QualityToggleGUI and both items need a Button, since neither lookup is
  // checked for null. The handlers are crossed on purpose: the item that says "on" calls Disable,
  // the one that says "off" calls Enable.
  auto* toggle = row->AddComponent<Row>();
  toggle->enabledIco = on;
  toggle->disabledIco = off;
  // The cast gives the listener an object pointer of the same class as the member pointer, which
  // belongs to the base and not to Row.
  on->GetComponent<engine::Button>()->onClick.AddListener({static_cast<QualityToggleGUI*>(toggle), &QualityToggleGUI::Disable});
  off->GetComponent<engine::Button>()->onClick.AddListener({static_cast<QualityToggleGUI*>(toggle), &QualityToggleGUI::Enable});
  return toggle;
}

// An effect's pair of round buttons: bright when on, grey and struck through when off.
std::pair<ItemGUI*, ItemGUI*> EffectPair(engine::GameObject* row, const std::string& name, ScreenIcons::Icon icon,
                                         float x) {
  // Both buttons get the same x, as one takes the other's place when the effect is switched.
  ItemGUI* on = ScreenLook::IconButton(row, name + "On", icon, vec2(x, 0), MenuLook::kOrange, 80);
  ItemGUI* off = ScreenLook::IconButton(row, name + "Off", icon, vec2(x, 0), vec4(0.45f, 0.47f, 0.52f, 1), 80);
  // The slash is a child of the off button, so it appears and disappears with it and needs no
  // handling of its own.
  engine::GameObject* slash = engine::ui::Image("Slash", off->gameObject(), vec2(72, 8), vec2(0), MenuLook::kRed);
  slash->transform().setLocalEulerAngles(glm::vec3(0, 0, -45));
  return {on, off};
}

// Shadows, smoothing and glow on one line: one of each pair shows.
std::vector<ItemGUI*> QualityRow(engine::GameObject* panel, float y) {
  engine::GameObject* row = engine::ui::Node("Quality", panel, vec2(760, 90), vec2(0, y), vec2(0.5f));
  row->SetActive(false);
  ItemGUI* shadowOn = ScreenLook::TextButton(row, "ShadowOn", 1, vec2(-150, 0), vec2(340, 70), MenuLook::kGreen, 26);
  ItemGUI* shadowOff = ScreenLook::TextButton(row, "ShadowOff", 2, vec2(-150, 0), vec2(340, 70), MenuLook::kBlue, 26);
  ScreenLook::Picture(row, "ShadowIcon", ScreenIcons::Icon::Shadow, vec2(70), vec2(-370, 0));
  const auto [smoothOn, smoothOff] = EffectPair(row, "AntiAliasing", ScreenIcons::Icon::Smooth, 140);
  const auto [glowOn, glowOff] = EffectPair(row, "Bloom", ScreenIcons::Icon::Glow, 260);
  // Each toggle hooks its buttons at once, so the items must be made first. All three controllers
  // live on the one row node and start together when it is activated below.
  Toggle<ShadowControllerGUI>(row, shadowOn, shadowOff);
  Toggle<AntiAliasingControllerGUI>(row, smoothOn, smoothOff);
  Toggle<BloomControllerGUI>(row, glowOn, glowOff);
  row->SetActive(true);
  // Both halves of each pair are returned, because either may be the visible one when the menu is
  // used. Build puts all six on a single menu line.
  return {shadowOn, shadowOff, smoothOn, smoothOff, glowOn, glowOff};
}

// A screen row's node with its icon (the menu item) on the left.
engine::GameObject* ScreenRowNode(engine::GameObject* panel, const std::string& name, ItemGUI** item,
                                  const std::string& itemName, ScreenIcons::Icon icon, float y) {
  // The row is handed back inactive and the caller must activate it after adding the controller;
  // ScreenRows does so for its rows in one loop at the end. The item pointer is written without a
  // check, so it must not be null.
  engine::GameObject* row = engine::ui::Node(name, panel, vec2(760, 70), vec2(0, y), vec2(0.5f));
  row->SetActive(false);
  *item = ScreenLook::IconButton(row, itemName, icon, vec2(-300, 0), MenuLook::kBlue, 64);
  return row;
}

// Arrows either side of the row's value for the pointer: a click steps as `left` and `right` do.
template <class Row>
void Arrows(engine::GameObject* row, Row* target, void (Row::*last)(), void (Row::*next)()) {
  // Side -1 gives the arrow at x = -150, turned by 180 degrees and bound to `last`; side 1 gives
  // the one at x = 150, unturned and bound to `next`.
  for (int side : {-1, 1}) {
    engine::GameObject* a = ScreenLook::Picture(row, side < 0 ? "Previous" : "Next", ScreenIcons::Icon::Arrow,
                                                vec2(44), vec2(150.0f * static_cast<float>(side), 0), MenuLook::kGold);
    if (side < 0) a->transform().setLocalEulerAngles(glm::vec3(0, 0, 180));
    // The arrow is a plain picture, so it has to be made a pointer target before its button can
    // receive clicks.
    a->GetComponent<engine::UIImage>()->raycastTarget = true;
    a->AddComponent<engine::Button>()->onClick.AddListener({target, side < 0 ? last : next});
  }
}

// The computer's resolution, display and window mode rows, one menu line each.
std::vector<ItemGUI*> ScreenRows(engine::GameObject* panel, WindowSetting* window, float y) {
  // One clip is fetched once and shared by the three rows.
  const auto click = engine::SoundBank::Get("settingsClick");
  ItemGUI *resolutionItem = nullptr, *displayItem = nullptr, *modeItem = nullptr;

  engine::GameObject* res = ScreenRowNode(panel, "Resolution", &resolutionItem, "ResolutionRow",
                                          ScreenIcons::Icon::Resolution, y);
  auto* resolution = res->AddComponent<ScreenResolutionsController>();
  resolution->labelResolution = MenuLook::Caption(res, "Label", vec2(240, 50), vec2(0, 0), 28);
  resolution->labelResolution->color = vec4(1);
  resolution->rowItem = resolutionItem;
  resolution->SetSound(click);
  Arrows<ScreenResolutionsController>(res, resolution, &ScreenResolutionsController::LastResolutions,
                                      &ScreenResolutionsController::NextResolutions);
  // This is the link that open uses to refresh the label; without it the text would stay as it was
  // when the window was last shown.
  window->screenResolutionsController = resolution;

  // Rows are 72 apart: with y = -25 they sit at -25, -97 and -169. The slideshow uses the middle
  // value, which centres it beside the three.
  engine::GameObject* disp = ScreenRowNode(panel, "Display", &displayItem, "DisplayRow", ScreenIcons::Icon::Displays,
                                           y - 72);
  auto* monitor = disp->AddComponent<MonitorSelectorGUI>();
  engine::GameObject* screen = ScreenLook::Picture(disp, "Monitor", ScreenIcons::Icon::Monitor, vec2(70), vec2(0, 2));
  monitor->images = {screen->GetComponent<engine::UIImage>()};
  monitor->textCurrentMonitor = MenuLook::Caption(disp, "Number", vec2(40, 30), vec2(0, 8), 22);
  monitor->textCurrentMonitor->color = vec4(1);
  monitor->rowItem = displayItem;
  monitor->SetSound(click);
  Arrows<MonitorSelectorGUI>(disp, monitor, &MonitorSelectorGUI::lastMonitor, &MonitorSelectorGUI::nextMonitor);

  engine::GameObject* mode = ScreenRowNode(panel, "WindowMode", &modeItem, "WindowModeRow",
                                           ScreenIcons::Icon::WindowMode, y - 144);
  auto* windowMode = mode->AddComponent<WindowModeController>();
  windowMode->fullScreenPicture = ScreenLook::Picture(mode, "FullScreen", ScreenIcons::Icon::Monitor, vec2(60), vec2(-45, 0));
  windowMode->windowPicture = ScreenLook::Picture(mode, "Windowed", ScreenIcons::Icon::Window, vec2(60), vec2(45, 0));
  windowMode->rowItem = modeItem;
  windowMode->SetSound(click);
  // There are two modes, so stepping either way is the same change and both arrows call
  // ChangeState.
  Arrows<WindowModeController>(mode, windowMode, &WindowModeController::ChangeState, &WindowModeController::ChangeState);

  // Beside the rows, what they choose among: the game full screen, in a window, on two displays.
  engine::GameObject* show = engine::ui::Node("Slideshow", panel, vec2(140, 140), vec2(340, y - 72), vec2(0.5f));
  show->SetActive(false);
  auto* slides = show->AddComponent<SliderToMonitor>();
  engine::GameObject* full = ScreenLook::Picture(show, "FullScreen", ScreenIcons::Icon::Monitor, vec2(120), vec2(0));
  engine::ui::Image("Lawn", full, vec2(84, 50), vec2(0, 12), MenuLook::kGreen);
  engine::GameObject* windowed = ScreenLook::Picture(show, "Window", ScreenIcons::Icon::Window, vec2(120), vec2(0));
  engine::GameObject* two = engine::ui::Node("TwoDisplays", show, vec2(140), vec2(0), vec2(0.5f));
  ScreenLook::Picture(two, "Left", ScreenIcons::Icon::Monitor, vec2(70), vec2(-34, 0));
  ScreenLook::Picture(two, "Right", ScreenIcons::Icon::Monitor, vec2(70), vec2(34, 0), MenuLook::kGold);
  slides->frames = {full, windowed, two};

  // Activation waits until the controllers and the slideshow's frames are filled in.
  for (engine::GameObject* row : {res, disp, mode, show}) row->SetActive(true);
  // The order is top to bottom as on screen, because Build gives each item the next menu line in
  // turn.
  return {resolutionItem, displayItem, modeItem};
}

}  // namespace

WindowSetting* WindowSetting::Build(engine::GameObject* parent, const std::string& name, IWindwow* mainMenu,
                                    bool desktop) {
  // This comes before the rows are built, since they fetch their clips by name from the sound
  // bank.
  GameSounds::Register();
  engine::GameObject* root = ScreenLook::Fill(parent, name);
  // The root is not activated again in Build, so the finished window stays hidden until open is
  // called.
  root->SetActive(false);
  MenuLook::Veil(root, 0.45f);
  engine::GameObject* panel = MenuLook::Panel(root, "Panel", vec2(920, 620), vec2(0, -40));
  // The panel is 620 high, so y = 310 puts the gear's centre on its top edge.
  ScreenLook::Picture(panel, "Gear", ScreenIcons::Icon::Gear, vec2(76), vec2(0, 310), MenuLook::kGold);

  VolumeControllerGUI* sound = VolumeRow(panel, "SoundVolume", "SoundRow", VolumeManager::TypeVolume::SOUND,
                                         ScreenIcons::Icon::SoundEffects, 225, "settingsClick");
  VolumeControllerGUI* music = VolumeRow(panel, "MusicVolume", "MusicRow", VolumeManager::TypeVolume::MUSIC,
                                         ScreenIcons::Icon::MusicNote, 140, "hint");
  auto* rows = root->AddComponent<VolumeControllerInitilizerGUI>();
  rows->controllers = {sound, music};

  const std::vector<ItemGUI*> quality = QualityRow(panel, 55);
  auto* window = root->AddComponent<WindowSetting>();
  window->mainMenu = mainMenu;
  // Without the desktop rows the list is empty and the menu loop below adds nothing; the buttons
  // at the bottom keep their place.
  const std::vector<ItemGUI*> screenRows = desktop ? ScreenRows(panel, window, -25) : std::vector<ItemGUI*>{};

  ItemGUI* language = ScreenLook::TextButton(panel, "Language", 0, vec2(-120, -245), vec2(300, 70), MenuLook::kViolet, 28);
  // The caption is looked up by its node name, and a button without such a child is left as it is.
  if (engine::Transform* caption = language->transform().Find("Caption"))
    WindowSelectLanguage::ShowWordLanguage(caption->gameObject()->GetComponent<engine::Text>());
  ScreenLook::Picture(language->gameObject(), "Globe", ScreenIcons::Icon::Globe, vec2(52), vec2(-118, 3));
  ItemGUI* back = MenuLook::IconButton(panel, "Close", MenuIcons::Icon::Close, vec2(200, -245), MenuLook::kRed, 80);

  language->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowSetting::openWindowSelectLanguage});
  back->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowSetting::openMainMenu});

  auto* menu = root->AddComponent<MyGUI::Controllers::MenuGUI>();
  int line = 0;
  menu->addItem(sound->rowItem.get(), line++, false);
  menu->addItem(music->rowItem.get(), line++, false);
  for (ItemGUI* i : quality) menu->addItem(i, line, false);
  ++line;
  for (ItemGUI* i : screenRows) menu->addItem(i, line++, false);
  menu->addItem(language, line, false);
  menu->addItem(back, line, false);
  menu->startItem = sound->rowItem.get();

  // The language window hangs on `parent` and not on this root: openWindowSelectLanguage
  // deactivates the root first, and a child of it would stay hidden too.
  window->windowSelectLanguage = WindowSelectLanguage::Build(parent, name + "Language", window);
  return window;
}
