/*
 * Turns a click on its object's Button into a load of the main scene; an object without a Button
 * stays inert.
 */
#include "ui/home/ButtonHome.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"

void ButtonHome::Awake() {
  if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener({this, &ButtonHome::openStartScreen});
}

void ButtonHome::openStartScreen() { PreloaderGame::ShowAndLoadScene(ScenesList::MAIN_SCENE); }
