#pragma once

// How stored-progress code asks for a scene: through the preloader, which ignores a request
// while a load runs.
namespace SceneRequest {
bool LoaderBusy();
void ShowAndLoadScene(int numScene);
}  // namespace SceneRequest
