/*
 * Sets up a comic's cell as locked or open, and loads the comic's scene on a click.
 */
#include "ui/select/ItemSelectCommics.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/Button.h"
#include "foundation/PreloaderGame.h"

namespace {
void Show(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void ItemSelectCommics::init(int scene, bool openedState) {
  nameScene = scene;
  Show(substrateLock, !openedState);
  Show(IconBlock, !openedState);
  Show(IconFilm, openedState);
  Show(substrateUnlock, openedState);
  // init may run again on the same cell, and a second listener must not be added. A locked cell
  // gets none.
  if (!openedState || listening_) return;
  if (auto* b = GetComponent<engine::Button>()) {
    listening_ = true;
    b->onClick.AddListener({this, &ItemSelectCommics::openCommicsScreen});
  }
}

void ItemSelectCommics::openCommicsScreen() {
  // Further clicks must not start the load again.
  if (openedCommics) return;
  openedCommics = true;
  PreloaderGame::ShowAndLoadScene(nameScene);
}
