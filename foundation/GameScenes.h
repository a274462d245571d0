#pragma once

// Puts scenes 0 to 15 in the scene table. Scenes whose screens are built elsewhere start as
// bare scenes (event bus and persistent objects only) until their builders replace them.
void RegisterGameScenes();

namespace engine {
class Scene;
}
// The home scene's own part (event bus, start-up hook, version label), for builders that add
// to it.
void BuildHomeScene(engine::Scene& scene);
