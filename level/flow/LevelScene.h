#pragma once

namespace engine {
class Scene;
}

// The level scene (scene 3): the current level's layout, the selected mower, the camera, the
// command bus, the display and the level's flow.
void BuildLevelScene(engine::Scene& scene);

// Registers with the level loader the builders of every folder's level-file kinds.
void RegisterLevelKinds();

// The first campaign level that is open and not yet cleared (the last open one when all are).
int FirstOpenLevel();
// Opens FirstOpenLevel() of the campaign; false when the level manager refuses.
bool OpenFirstOpenLevel();
