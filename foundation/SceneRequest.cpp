/*
 * Forwards to PreloaderGame, whose LoadComplete flag, inverted, is the busy state.
 */
#include "foundation/SceneRequest.h"

#include "foundation/PreloaderGame.h"

namespace SceneRequest {

bool LoaderBusy() { return !PreloaderGame::LoadComplete; }

void ShowAndLoadScene(int numScene) { PreloaderGame::ShowAndLoadScene(numScene); }

}  // namespace SceneRequest
