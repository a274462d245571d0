#pragma once

// How stored-progress code asks for a scene: through the one scene loader, which ignores a
// request while a load runs.
namespace SceneRequest {
bool LoaderBusy();
void ShowAndLoadScene(int numScene);
}  // namespace SceneRequest
