/*
 * Connects the close command to the way back to the main scene. The listener is added on the first
 * enable and removed only on destruction, so it stays registered while the object is disabled;
 * listening_ keeps a second enable from adding it twice.
 */
#include "ui/select/SceneSuperLevels.h"

#include "ui/shop/WindowPresent.h"
#include "ui/shop/WindowShopCharacter.h"

#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"
#include "level/input/ControlManager.h"
#include "ui/framework/WindowMessage.h"
#include "ui/ranks/WindowCurrentRank.h"

using Controls::ControlManager;

void SceneSuperLevels::OnEnable() {
  if (listening_) return;
  listening_ = true;
  ControlManager::AddListener(ControlManager::CommandType::close, {this, &SceneSuperLevels::openHomeScreen});
}

void SceneSuperLevels::OnDestroy() {
  if (!listening_) return;
  listening_ = false;
  ControlManager::RemoveListener(ControlManager::CommandType::close, {this, &SceneSuperLevels::openHomeScreen});
}

void SceneSuperLevels::openHomeScreen() {
  // An open window keeps the screen in place, so one close does not also leave the scene under it.
  if (WindowCurrentRank::Opened() || WindowMessage::Opened() || WindowShopCharacter::Opened ||
      WindowPresent::Opened())
    return;
  PreloaderGame::ShowAndLoadScene(ScenesList::MAIN_SCENE);
}
