/*
 * Runs the logic behind the home screen: the start-up of the game's data and settings, the start
 * of the ads, and the answers to Play, Reset and the close command. Awake does the start-up only
 * while GameInited is false, so a return home skips it. Reset and quit each end in loading a scene
 * of their own, with the shared dialog asking first.
 */
#include "ui/home/StartScene.h"

#include "engine/core/GameObject.h"
#include "engine/render/Window.h"
#include "foundation/DifficultyController.h"
#include "level/layout/LevelLook.h"
#include "foundation/LevelData.h"
#include "foundation/LevelManager.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"
#include "foundation/SkillsData.h"
#include "foundation/StartsData.h"
#include "foundation/StateItemForPlatform.h"
#include "level/grid/GrassMaterialLoader.h"
#include "level/input/ControlManager.h"
#include "level/input/GamepadController.h"
#include "level/input/WindowSelectController.h"
#include "services/achievements/AchievementsManager.h"
#include "services/ads/AdManager.h"
#include "ui/framework/NoticeIcon.h"
#include "ui/framework/WindowMessage.h"
#include "ui/home/DialogYesNo.h"
#include "ui/home/WindowChristmasPresent.h"
#include "ui/settings/AppConfigurator.h"
#include "ui/settings/ScreenResolutionsController.h"
#include "ui/settings/WindowSelectLanguage.h"
#include "ui/settings/WindowSetting.h"
#include "ui/shop/PackManager.h"
#include "level/scenery/ChristmasObject.h"

using Controls::ControlManager;

void StartScene::RunStartUp() {
  Data::SkillsData::Init();
  MySocial::Store::PackManager::Init();
  DifficultyController::SetTimeScale();
  // The fix-up of the stored achievements comes before the star total is counted.
  AchievementsGame::AchievementsManager::FixedBugsWithGetAchievementsOnStartGame();
  LevelLook::Register();
  GrassMaterialLoader::InitMaterials();
  Data::StartsData::CalcTotalStars();
  AppConfigurator::Ensure();
  ScreenResolutionsController::SetFirstLaunchResolution();
  GameInited = true;
  if (engine::Window* w = engine::Window::Current()) w->SetTargetFrameRate(60);
}

void StartScene::Awake() {
  if (!GameInited) RunStartUp();
  if (ChristmasObject::Enable)
    if (WindowChristmasPresent* w = windowChristmasPresent.get()) w->Open();
}

void StartScene::Start() { StartRoutine(InitAdsAfterFrame()); }

engine::Routine StartScene::InitAdsAfterFrame() {
  // Holds the ads back until the frame is over, so their start does not delay it.
  co_await engine::EndOfFrame();
  AdManager::InitAds();
}

void StartScene::OnEnable() {
  // closeListening_ pairs each AddListener with one RemoveListener: a repeated OnEnable adds no
  // second listener, and OnDisable removes only what was added. Away from Android nothing is
  // registered.
  if (!StateItemForPlatform::IsAndroid() || closeListening_) return;
  closeListening_ = true;
  ControlManager::AddListener(ControlManager::CommandType::close, {this, &StartScene::CloseApp});
}

void StartScene::OnDisable() {
  if (!closeListening_) return;
  closeListening_ = false;
  ControlManager::RemoveListener(ControlManager::CommandType::close, {this, &StartScene::CloseApp});
}

void StartScene::CloseApp() {
  if (!StateItemForPlatform::IsAndroid()) return;
  // While another window or message is open the key is left to it, and no quit question appears
  // over it.
  if (WindowSelectController::Opened() || WindowMessage::Opened()) return;
  // The settings and language windows take the key themselves.
  if (WindowSetting::Opened() || WindowSelectLanguage::Opened()) return;
  DialogYesNo* d = dialog.get();
  // One dialog at a time, however often the key is pressed.
  if (!d || d->shown()) return;
  // Phrase 252 is the title and 253 the message; as neither is 0, the dialog's picture stays
  // hidden.
  d->Show(252, 253, {this, &StartScene::QuitScene});
}

void StartScene::StartGame() {
  if (NoticeIcon* n = noticeIcon.get(); n && !n->showComplete()) n->setShowComplete(true);
  // The first press of Play sets up the gamepad if nothing has done so before, ahead of any level
  // being loaded.
  if (!GamepadController::FirstInited()) GamepadController::InitController();
  loadGame();
}

void StartScene::loadGame() {
  // A stored time above 0 means level 1 has been finished, which leads to the level selection; a
  // new player, with 0, goes straight into level 1.
  if (LevelData::GetTimeLevelComplete(1, LevelManager::NORMAL_TYPE) > 0)
    PreloaderGame::ShowAndLoadScene(ScenesList::SELECTED_LEVEL);
  else
    LevelManager::OpenLevel(1, LevelManager::NORMAL_TYPE, false);
}

void StartScene::AskResetGameData() {
  // Two zero phrases make the dialog show its picture in place of text, so the question needs no
  // translation.
  if (DialogYesNo* d = dialog.get())
    d->Show(0, 0, {this, &StartScene::ResetGameData});
  else
    ResetGameData();
}

void StartScene::ResetGameData() { PreloaderGame::ShowAndLoadScene(ScenesList::RESET_GAME); }

void StartScene::QuitScene() { PreloaderGame::ShowAndLoadScene(ScenesList::QUIT_SCENE); }
