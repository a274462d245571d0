#pragma once

namespace engine {
class Scene;
}

// Puts scenes 0 to 15 in the scene table. Scenes whose screens are built elsewhere start as
// bare scenes (event bus and persistent objects only) until their builders replace them.
void RegisterGameScenes();
// Whether the scene is still one of those bare scenes (screens that lead there hide their way in).
bool IsBareScene(int index);

// The builders of this folder's scenes, one file each.
void BuildSplashScene(engine::Scene& scene);
// Starts painting the splash's title picture on a worker, to be ready when the first frame is.
void PrepareSplashArt(int width, int height);
void BuildPreloaderScene(engine::Scene& scene);
void BuildResetScene(engine::Scene& scene);
void BuildQuitScene(engine::Scene& scene);
