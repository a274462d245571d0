/*
 * Hooks the object's Button at Awake so that a click loads the Christmas level selection through
 * the preloader; without a Button nothing is hooked.
 */
#include "ui/home/ButtonChristmasLevels.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"

void ButtonChristmasLevels::Awake() {
  if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener({this, &ButtonChristmasLevels::OpenChristmasLevels});
}

void ButtonChristmasLevels::OpenChristmasLevels() { PreloaderGame::ShowAndLoadScene(ScenesList::CHRISTMAS_SELECT_LEVEL); }
