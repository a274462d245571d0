#include "engine/core/Scene.h"
#include "ui/MenuScenes.h"
#include "ui/story/ComicStage.h"

// Before level 26: the monsters have grown fast, and a gold one leaves thorns.
void BuildCommicsLevel026Scene(engine::Scene&) {
  using ComicArt::Monster;
  using ComicArt::Panel;
  const ComicStage::Stage stage = ComicStage::Build({{19, Panel::MonsterNews, Monster::Fast}, {213, Panel::MonsterOnLawn, Monster::Fast}, {214, Panel::DogAlert, Monster::Gold}});
  ComicStage::ToLevelAfter(stage, 25);
}
