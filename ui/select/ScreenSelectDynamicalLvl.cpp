/*
 * Runs the endless mode's page: it starts the level, asks for the pack's prize after a delay, and
 * handles the close command. The listener lives from OnEnable to OnDisable, so a hidden page does
 * not react to close and the campaign's screen can answer it instead.
 */
#include "ui/select/ScreenSelectDynamicalLvl.h"

#include "foundation/LevelManager.h"
#include "foundation/PreloaderGame.h"
#include "foundation/PrizeData.h"
#include "foundation/ScenesList.h"
#include "level/input/ControlManager.h"
#include "ui/framework/WindowMessage.h"
#include "ui/ranks/WindowCurrentRank.h"
#include "ui/shop/PrizeConctroller.h"
#include "ui/shop/WindowPresent.h"
#include "ui/shop/WindowShopCharacter.h"
#include "ui/shop/WundowUnblock.h"

using Controls::ControlManager;

void ScreenSelectDynamicalLvl::Start() { StartRoutine(CheckPrizeLater()); }

engine::Routine ScreenSelectDynamicalLvl::CheckPrizeLater() {
  co_await engine::WaitForSeconds(1);
  checkPrize();
}

void ScreenSelectDynamicalLvl::checkPrize() { PrizeConctroller::GetPrize(Data::PrizeData::MASTER_PACK, {}); }

void ScreenSelectDynamicalLvl::OnEnable() {
  if (listening_) return;
  listening_ = true;
  ControlManager::AddListener(ControlManager::CommandType::close, {this, &ScreenSelectDynamicalLvl::openHomeScreen});
}

void ScreenSelectDynamicalLvl::OnDisable() {
  if (!listening_) return;
  listening_ = false;
  ControlManager::RemoveListener(ControlManager::CommandType::close,
                                 {this, &ScreenSelectDynamicalLvl::openHomeScreen});
}

void ScreenSelectDynamicalLvl::loadLevel() {
  // A second click while the level is loading does nothing. The flag is not reset in this class,
  // so one instance opens the level once.
  if (opened) return;
  opened = true;
  LevelManager::SetLevelType(LevelManager::DYNAMICAL);
  LevelManager::OpenLevel(0, LevelManager::DYNAMICAL, false);
}

void ScreenSelectDynamicalLvl::openHomeScreen() {
  // The windows are checked before the level type is changed, so a close meant for a window leaves
  // the current set as it was.
  if (WindowCurrentRank::Opened() || WindowMessage::Opened() || WindowShopCharacter::Opened ||
      WindowPresent::Opened() || WundowUnblock::Opened())
    return;
  // The selection opens on the page of the current set: this page is left for the campaign's.
  LevelManager::SetLevelType(LevelManager::NORMAL_TYPE);
  PreloaderGame::ShowAndLoadScene(ScenesList::DYNAMICAL_LEVEL_MENU);
}
