#include "engine/core/Scene.h"
#include "foundation/ScenesList.h"
#include "ui/MenuScenes.h"
#include "ui/story/ComicStage.h"

// The celebration after the campaign, on to the level selection.
void BuildCommicsLevel108Medal03Scene(engine::Scene&) {
  const ComicStage::Stage stage = ComicStage::Build({{166, ComicArt::Panel::CheeringCrowd}});
  ComicStage::ToScene(stage, ScenesList::SELECTED_LEVEL);
}
