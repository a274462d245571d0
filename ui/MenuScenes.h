#pragma once

namespace engine {
class Scene;
}

// The scenes whose main screens live in ui/: home, the level selection, the game-over screen of
// a declined call, the seven comics and the bonus sets. Registered before the game's scene
// table fills the rest.
void RegisterMenuScenes();

void BuildHomeScene(engine::Scene& scene);
void BuildSelectedLevelScene(engine::Scene& scene);
void BuildSuperLevelsScene(engine::Scene& scene);
void BuildSceneGameOverScene(engine::Scene& scene);
void BuildCommicsLevel018Scene(engine::Scene& scene);
void BuildCommicsLevel026Scene(engine::Scene& scene);
void BuildCommicsLevel049Scene(engine::Scene& scene);
void BuildCommicsLevel065Scene(engine::Scene& scene);
void BuildCommicsLevel083Scene(engine::Scene& scene);
void BuildCommicsLevel108Scene(engine::Scene& scene);
void BuildCommicsLevel108Medal03Scene(engine::Scene& scene);
