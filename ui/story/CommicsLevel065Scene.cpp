#include "engine/core/Scene.h"
#include "ui/MenuScenes.h"
#include "ui/story/ComicStage.h"

// Before level 65: the spitters, and the box that stops their spit.
void BuildCommicsLevel065Scene(engine::Scene&) {
  using ComicArt::Monster;
  using ComicArt::Panel;
  const ComicStage::Stage stage = ComicStage::Build({{217, Panel::MonsterNews, Monster::Spitter}, {218, Panel::MonsterOnLawn, Monster::Spitter}, {219, Panel::MonsterNews, Monster::Gold}, {220, Panel::DogAlert, Monster::Spitter}});
  ComicStage::ToLevelAfter(stage, 64);
}
