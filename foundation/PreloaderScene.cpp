/*
 * Builds the preloader screen: after the shared scene setup it makes a canvas with one progress
 * label, then hands that label to the PreloaderGUI on the same canvas through its labelProgress
 * field.
 */
#include "engine/core/GameObject.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIBuild.h"
#include "foundation/GameScenes.h"
#include "foundation/PreloaderGUI.h"
#include "foundation/SceneSetup.h"

void BuildPreloaderScene(engine::Scene&) {
  SetUpScene();
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::RectTransform>();
  engine::Text* label = engine::ui::Label("LabelProgress", canvas, {600, 80}, {0, 0}, 32, {0.5f, 0.5f});
  label->raycastTarget = true;
  auto* gui = canvas->AddComponent<PreloaderGUI>();
  gui->labelProgress = label;
}
