/*
 * Sends a click on its object's Button to the quit scene, so nothing is shut down here directly.
 */
#include "ui/home/ButtonQuit.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"

void ButtonQuit::Awake() {
  if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener({this, &ButtonQuit::quit});
}

void ButtonQuit::quit() { PreloaderGame::ShowAndLoadScene(ScenesList::QUIT_SCENE); }
