#include "engine/core/Scene.h"
#include "ui/MenuScenes.h"
#include "engine/core/GameObject.h"
#include "ui/story/ComicStage.h"
#include "ui/story/Commics.h"
#include "ui/story/TimeFreezerCommics.h"

// Before level 83: the crazy monsters that run anywhere.
void BuildCommicsLevel083Scene(engine::Scene&) {
  using ComicArt::Monster;
  using ComicArt::Panel;
  const ComicStage::Stage stage = ComicStage::Build({{222, Panel::MonsterNews, Monster::Crazy},
                                                     {223, Panel::MonsterOnLawn, Monster::Gold},
                                                     {19, Panel::DogAlert, Monster::Crazy}});
  ComicStage::ToLevelAfter(stage, 82);
  // The crazy one caught mid-leap: time slows for a few seconds.
  auto* freeze = engine::GameObject::Create("TimeFreezer")->AddComponent<TimeFreezerCommics>();
  freeze->timeFreeze = 3;
}
