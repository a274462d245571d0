/*
 * Builds the scene whose ResetGame component wipes the stored progress when it starts.
 */
#include "engine/core/GameObject.h"
#include "foundation/GameScenes.h"
#include "foundation/ResetGame.h"
#include "foundation/SceneSetup.h"

void BuildResetScene(engine::Scene&) {
  SetUpScene();
  engine::GameObject::Create("ResetGame")->AddComponent<ResetGame>();
}
