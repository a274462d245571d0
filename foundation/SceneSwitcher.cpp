/*
 * Passes indexScene to the preloader; a request made during a load is dropped.
 */
#include "foundation/SceneSwitcher.h"

#include "foundation/PreloaderGame.h"

void SceneSwitcher::LoadNextScene() { PreloaderGame::ShowAndLoadScene(indexScene); }
