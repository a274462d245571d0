#include "ui/settings/WindowSetting.h"

#include <string>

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
#include "ui/settings/VolumeControllerGUI.h"
#include "ui/settings/VolumeControllerInitilizerGUI.h"
#include "ui/settings/WindowSelectLanguage.h"

using glm::vec2;
using glm::vec4;
using MyGUI::Controllers::ItemGUI;

void WindowSetting::open() {
  gameObject()->SetActive(true);
  opened_ = true;
}

void WindowSetting::close() {
  gameObject()->SetActive(false);
  opened_ = false;
}

void WindowSetting::openMainMenu() {
  if (mainMenu) mainMenu->open();
  close();
}

void WindowSetting::openWindowSelectLanguage() {
  close();
  if (windowSelectLanguage) windowSelectLanguage->open();
}

void WindowSetting::OnEnable() {
  opened_ = true;
  closeCommand_.Listen(true);
}

void WindowSetting::OnDisable() {
  opened_ = false;
  closeCommand_.Listen(false);
}

namespace {

constexpr int kSegments = 10;

// Ten segments from quiet to loud, growing taller to the right; a click on one takes its level.
ProgressbarSegment* SegmentBar(engine::GameObject* row, vec2 pos) {
  engine::GameObject* g = engine::ui::Node("Bar", row, vec2(kSegments * 40, 60), pos, vec2(0.5f));
  g->SetActive(false);  // its segments first
  auto* bar = g->AddComponent<ProgressbarSegment>();
  for (int i = 0; i < kSegments; ++i) {
    const float h = 22.0f + 3.6f * static_cast<float>(i);
    const vec2 at(40.0f * (static_cast<float>(i) - (kSegments - 1) / 2.0f), (h - 58) / 2);
    engine::GameObject* s = engine::ui::Image("Segment" + std::to_string(i + 1), g, vec2(32, h), at,
                                              vec4(0.05f, 0.08f, 0.15f, 0.7f));
    s->GetComponent<engine::UIImage>()->raycastTarget = true;
    const float t = static_cast<float>(i) / (kSegments - 1);
    engine::GameObject* lit = engine::ui::Image("On", s, vec2(28, h - 4), vec2(0), glm::mix(MenuLook::kGreen, MenuLook::kGold, t));
    auto* seg = s->AddComponent<SegmentProgressbar>();
    seg->progress = (i + 1) * 10;
    seg->activeState = lit;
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
  engine::GameObject* row = engine::ui::Node(rowName, panel, vec2(760, 90), vec2(0, y), vec2(0.5f));
  row->SetActive(false);
  ItemGUI* item = ScreenLook::IconButton(row, itemName, icon, vec2(-300, 0), MenuLook::kBlue, 84);
  ProgressbarSegment* bar = SegmentBar(row, vec2(40, 0));
  auto* volume = row->AddComponent<VolumeControllerGUI>();
  volume->typeVolume = type;
  volume->rowItem = item;
  volume->progressbar = bar;
  volume->icoFullVolume = ScreenLook::Picture(row, "VolumeFull", ScreenIcons::Icon::SpeakerFull, vec2(64), vec2(310, 0));
  volume->icoMiddleVolume = ScreenLook::Picture(row, "VolumeHalf", ScreenIcons::Icon::SpeakerHalf, vec2(64), vec2(310, 0));
  volume->icoNoVolume = ScreenLook::Picture(row, "VolumeMute", ScreenIcons::Icon::SpeakerMute, vec2(64), vec2(310, 0),
                                            vec4(1, 0.55f, 0.5f, 1));
  volume->SetSound(engine::SoundBank::Get(sample));
  row->SetActive(true);
  return volume;
}

}  // namespace

WindowSetting* WindowSetting::Build(engine::GameObject* parent, const std::string& name, IWindwow* mainMenu,
                                    bool desktop) {
  GameSounds::Register();
  engine::GameObject* root = ScreenLook::Fill(parent, name);
  root->SetActive(false);
  MenuLook::Veil(root, 0.45f);
  engine::GameObject* panel = MenuLook::Panel(root, "Panel", vec2(900, 600), vec2(0, -20));
  ScreenLook::Picture(panel, "Gear", ScreenIcons::Icon::Gear, vec2(76), vec2(0, 300), MenuLook::kGold);

  VolumeControllerGUI* sound = VolumeRow(panel, "SoundVolume", "SoundRow", VolumeManager::TypeVolume::SOUND,
                                         ScreenIcons::Icon::SpeakerFull, 200, "settingsClick");
  VolumeControllerGUI* music = VolumeRow(panel, "MusicVolume", "MusicRow", VolumeManager::TypeVolume::MUSIC,
                                         ScreenIcons::Icon::MusicNote, 100, "hint");
  auto* rows = root->AddComponent<VolumeControllerInitilizerGUI>();
  rows->controllers = {sound, music};

  ItemGUI* language = ScreenLook::TextButton(panel, "Language", 0, vec2(-120, -230), vec2(300, 76), MenuLook::kViolet, 28);
  if (engine::Transform* caption = language->transform().Find("Caption"))
    WindowSelectLanguage::ShowWordLanguage(caption->gameObject()->GetComponent<engine::Text>());
  ScreenLook::Picture(language->gameObject(), "Globe", ScreenIcons::Icon::Globe, vec2(52), vec2(-118, 3));
  ItemGUI* back = MenuLook::IconButton(panel, "Close", MenuIcons::Icon::Close, vec2(200, -230), MenuLook::kRed, 84);

  auto* window = root->AddComponent<WindowSetting>();
  window->mainMenu = mainMenu;
  language->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowSetting::openWindowSelectLanguage});
  back->GetComponent<engine::Button>()->onClick.AddListener({window, &WindowSetting::openMainMenu});

  auto* menu = root->AddComponent<MyGUI::Controllers::MenuGUI>();
  int line = 0;
  menu->addItem(sound->rowItem.get(), line++, false);
  menu->addItem(music->rowItem.get(), line++, false);
  menu->addItem(language, line, false);
  menu->addItem(back, line, false);
  menu->startItem = sound->rowItem.get();
  (void)desktop;

  window->windowSelectLanguage = WindowSelectLanguage::Build(parent, name + "Language", window);
  return window;
}
