/*
 * Builds a three-panel comic about one kind of monster and leads on to level 49, since
 * ToLevelAfter is given the number of the level before it, 48.
 */
#include "engine/core/Scene.h"
#include "ui/MenuScenes.h"
#include "ui/story/ComicStage.h"

// Before level 49: the jumping monsters and their blast waves.
void BuildCommicsLevel049Scene(engine::Scene&) {
  using ComicArt::Monster;
  using ComicArt::Panel;
  const ComicStage::Stage stage = ComicStage::Build({{215, Panel::MonsterNews, Monster::Jumper},
                                                     {216, Panel::MonsterOnLawn, Monster::Jumper},
                                                     {19, Panel::DogAlert, Monster::Jumper}});
  ComicStage::ToLevelAfter(stage, 48);
}
