/*
 * Builds the home screen in code: the music, the 3D lawn, then one canvas with the menu panel, the
 * rank badge, the coins, the version label and the windows. Buttons get their actions either from
 * small components added through With or from listeners on StartScene, MainMenu and the shop
 * window. Order matters where one object is handed to another: a target must exist before a button
 * is hooked to it, and the medals and the "new" badge get their fields while their objects are
 * switched off.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/GameSounds.h"
#include "foundation/MusicController.h"
#include "foundation/MusicTrackReminder.h"
#include "foundation/SceneSetup.h"
#include "foundation/VersionLabel.h"
#include "level/input/ControlManager.h"
#include "ui/KeptWindows.h"
#include "ui/MenuScenes.h"
#include "ui/framework/ItemGUI.h"
#include "ui/framework/MenuGUI.h"
#include "ui/framework/MenuLook.h"
#include "ui/framework/NoticeIcon.h"
#include "ui/framework/ScreenLook.h"
#include "ui/home/ButtonChristmasLevels.h"
#include "ui/home/ButtonQuit.h"
#include "ui/home/ButtonSkills.h"
#include "ui/home/ButtonSuperLevels.h"
#include "ui/home/DialogYesNo.h"
#include "ui/home/HomeLawn.h"
#include "ui/home/ItemGoldMedal.h"
#include "ui/home/MainMenu.h"
#include "ui/home/StartScene.h"
#include "ui/home/TitleArt.h"
#include "ui/home/WindowChristmasPresent.h"
#include "ui/ranks/ItemUserLevel.h"
#include "ui/settings/AutoSettingQuality.h"
#include "ui/settings/WindowSetting.h"
#include "ui/shop/BillingInfo.h"
#include "ui/shop/WindowShopCharacter.h"

namespace {

using glm::vec2;
using glm::vec4;
using MyGUI::Controllers::ItemGUI;

void Music() {
  // The menu playlist goes on from the track after the one last started, run after run.
  engine::GameObject* music = engine::GameObject::Create("MenuMusic");
  music->AddComponent<MusicTrackReminder>();
  auto* menu = music->AddComponent<MusicController>();
  menu->audioClips = GameSounds::MenuTracks();
  menu->loop = true;
}

// The object is off while the component is added and its type set, because ItemGoldMedal::Awake
// reads typeMedal. Added to an active object, the secret medal could be judged as completeGame,
// the field's default. Switching it on runs the check, which destroys the object if the goal is
// not reached, so do nothing more with it afterwards.
void Medal(engine::GameObject* parent, const char* name, ItemGoldMedal::TypeMedal type, vec2 pos) {
  engine::GameObject* g = ScreenLook::Picture(parent, name, ScreenIcons::Icon::Medal, vec2(84, 84), pos);
  g->SetActive(false);
  g->AddComponent<ItemGoldMedal>()->typeMedal = type;
  g->SetActive(true);
}

// Adds the component to the button's own object, where its Awake looks for the Button; on any
// other object it would hook nothing.
template <class C>
C* With(ItemGUI* item) {
  return item->gameObject()->AddComponent<C>();
}

}  // namespace

void BuildHomeScene(engine::Scene&) {
  SetUpScene();
  // The keyboard, pad and Escape reach the menus through the command bus, also on a first home.
  Controls::ControlManager::Ensure();
  KeptWindows::Ensure();
  Music();
  // The returned parts are not needed here, as the lawn's own components keep it running.
  HomeLawn::Build();

  engine::GameObject* canvas = ScreenLook::SceneCanvas("HomeCanvas");
  engine::GameObject* start = engine::GameObject::Create("StartScene");
  engine::GameObject::Create("AutoSettingQuality")->AddComponent<AutoSettingQuality>();
  // Kept for the hooks below: Play and Reset call it, and it receives the greeting and the dialog
  // once they are built.
  auto* startScene = start->AddComponent<StartScene>();

  // The menu panel: the name (below the rank badge's row), the medals and every button.
  engine::GameObject* menuRoot = ScreenLook::Fill(canvas, "MainMenu");
  engine::GameObject* title = engine::ui::Image("Title", menuRoot, TitleArt::Size() * 0.64f, vec2(0, -126), vec4(1),
                                                vec2(0.5f, 1));
  // With anchor and pivot both at the top centre, the title's upper edge stays 126 below the
  // canvas's top whatever the size of the picture.
  title->GetComponent<engine::RectTransform>()->pivot = vec2(0.5f, 1);
  title->GetComponent<engine::UIImage>()->sprite = TitleArt::Get();
  Medal(menuRoot, "MedalCampaign", ItemGoldMedal::TypeMedal::completeGame, vec2(-500, 120));
  Medal(menuRoot, "MedalSecret", ItemGoldMedal::TypeMedal::completeTopSecret, vec2(500, 120));

  ItemGUI* play = ScreenLook::IconButton(menuRoot, "Play", ScreenIcons::Icon::Play, vec2(0, -232), MenuLook::kGreen, 170);
  // StartGame decides between the level selection and level 1, so the button itself knows no
  // scene.
  play->GetComponent<engine::Button>()->onClick.AddListener({startScene, &StartScene::StartGame});
  ItemGUI* shop = ScreenLook::TextButton(menuRoot, "Shop", 234, vec2(-300, -196), vec2(290, 70), MenuLook::kOrange);
  ItemGUI* skills = ScreenLook::TextButton(menuRoot, "Skills", 8, vec2(-300, -282), vec2(290, 70), MenuLook::kBlue);
  With<ButtonSkills>(skills);
  ItemGUI* christmas =
      ScreenLook::TextButton(menuRoot, "Christmas", 245, vec2(300, -196), vec2(290, 70), MenuLook::kRed, 22);
  With<ButtonChristmasLevels>(christmas);
  ItemGUI* quit = ScreenLook::TextButton(menuRoot, "Quit", 252, vec2(300, -282), vec2(290, 70), MenuLook::kViolet);
  With<ButtonQuit>(quit);

  ItemGUI* bonus =
      ScreenLook::IconButton(menuRoot, "BonusSets", ScreenIcons::Icon::BonusSets, vec2(580, -40), MenuLook::kViolet, 116);
  engine::GameObject* fresh = MenuLook::Panel(bonus->gameObject(), "New", vec2(64, 30), vec2(38, 46), 0xe63946ff,
                                              0xffffffff);
  MenuLook::Caption(fresh, "Label", vec2(60, 26), vec2(0, 0), 16)->setText("NEW");
  // Switched off until the id is set, as with the medals, so that NoticeIcon wakes with
  // "SuperLevels" in place and not with an empty id.
  fresh->SetActive(false);
  auto* notice = fresh->AddComponent<NoticeIcon>();
  notice->idNotice = "SuperLevels";
  fresh->SetActive(true);
  // The link lets a click on the button mark the badge as seen before the scene changes.
  With<ButtonSuperLevels>(bonus)->noticeIcon = notice;

  ItemGUI* achievements = ScreenLook::IconButton(menuRoot, "Achievements", ScreenIcons::Icon::Trophy,
                                                 vec2(-580, -130), MenuLook::kGold, 96);
  ItemGUI* reset =
      ScreenLook::IconButton(menuRoot, "Reset", ScreenIcons::Icon::Reset, vec2(-580, -240), MenuLook::kRed, 96);
  reset->GetComponent<engine::Button>()->onClick.AddListener({startScene, &StartScene::AskResetGameData});

  ItemGUI* settings =
      ScreenLook::IconButton(menuRoot, "Settings", ScreenIcons::Icon::Gear, vec2(580, -190), MenuLook::kBlue, 96);

  auto* mainMenu = menuRoot->AddComponent<MainMenu>();
  // These two are hooked here and not beside their buttons, because mainMenu did not exist until
  // now.
  settings->GetComponent<engine::Button>()->onClick.AddListener({mainMenu, &MainMenu::openWindowSettings});
  achievements->GetComponent<engine::Button>()->onClick.AddListener({mainMenu, &MainMenu::opnWindowAchievements});
  auto* menu = menuRoot->AddComponent<MyGUI::Controllers::MenuGUI>();
  // Three rows by the layout: the left column, the middle two rows, the right column.
  for (ItemGUI* i : {achievements, shop, play, christmas, bonus}) menu->addItem(i, 0, false);
  // Play is entered in rows 0 and 1: 170 high and centred at y -232, it stands beside both the
  // text buttons at -196 and those at -282. Reset and Settings likewise fill rows 1 and 2, so
  // moving or adding a button means checking each row it lies next to.
  for (ItemGUI* i : {reset, skills, play, quit, settings}) menu->addItem(i, 1, false);
  for (ItemGUI* i : {reset, settings}) menu->addItem(i, 2, false);
  menu->startItem = play;
  // Arabic reads the menu from the right: its columns, side buttons and medals change sides.
  MenuLook::ChildrenFollowReadingOrder(menuRoot);

  // Above the menu: the rank badge and the coins.
  ItemUserLevel* badge = ItemUserLevel::Build(canvas, vec2(24, -20), vec2(0, 1));
  auto* badgeRect = badge->GetComponent<engine::RectTransform>();
  // The pivot matches the anchor's corner, which makes (24, -20) a plain margin from the top left.
  // The scale of 0.72 below also shrinks towards the pivot and leaves that margin as it is.
  badgeRect->pivot = vec2(0, 1);
  badge->transform().setLocalScale(glm::vec3(0.72f, 0.72f, 1));
  BillingInfo* coins = BillingInfo::Build(canvas, vec2(-24, -24), vec2(1, 1));
  // The same idea mirrored: the coins' own top right corner stays 24 from both edges, so a wider
  // number grows to the left.
  coins->GetComponent<engine::RectTransform>()->pivot = vec2(1, 1);

  engine::Text* version = engine::ui::Label("VersionLabel", canvas, {400, 24}, {-10, 8}, 14, {1, 0});
  version->GetComponent<engine::RectTransform>()->pivot = vec2(1, 0);
  version->alignment = engine::TextAnchor::LowerRight;
  version->color = vec4(1, 1, 1, 0.6f);
  version->raycastTarget = true;
  version->gameObject()->AddComponent<VersionLabel>();
  MenuLook::FollowReadingOrder({badge->gameObject(), coins->gameObject(), version->gameObject()});

  WindowShopCharacter* shopWindow = WindowShopCharacter::Build(canvas);
  // The shop button gets its click only here, since its target window has just been built.
  shop->GetComponent<engine::Button>()->onClick.AddListener({shopWindow, &WindowShopCharacter::openShop});
  WindowChristmasPresent* greeting = WindowChristmasPresent::Build(canvas);
  // One dialog serves both the reset and the quit question; Show swaps the text and the callback,
  // so they can never be up together.
  DialogYesNo* dialog = DialogYesNo::Build(canvas, "Dialog");
  startScene->windowChristmasPresent = greeting;
  startScene->dialog = dialog;
  // Both variants are built, and MainMenu::openWindowSettings picks one by platform. Each is given
  // mainMenu, which hides when the settings open and relies on that window to bring it back.
  mainMenu->windowSettingsPC = WindowSetting::Build(canvas, "WindowSettings", mainMenu, true);
  mainMenu->windowSettingsMobile = WindowSetting::Build(canvas, "WindowSettingsMobile", mainMenu, false);
}
