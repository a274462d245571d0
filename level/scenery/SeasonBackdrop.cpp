#include "level/scenery/SeasonBackdrop.h"

#include "engine/core/GameObject.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UIBuild.h"
#include "engine/widgets/UIImage.h"
#include "foundation/LevelManager.h"
#include "level/scenery/ScenePictures.h"
#include "level/scenery/SpriteChristmasReplacer.h"
#include "ui/framework/PixelCanvas.h"

namespace {

// A clear picture: the backdrop draws nothing until the season swaps it.
std::shared_ptr<const engine::Sprite> Clear() {
  static const std::shared_ptr<const engine::Sprite> clear = [] {
    PixelCanvas c(1, 1);
    return std::shared_ptr<const engine::Sprite>(c.ToSprite("Clear"));
  }();
  return clear;
}

}  // namespace

engine::UIImage* AddSeasonBackdrop(engine::GameObject* screen) {
  engine::GameObject* g =
      engine::ui::Image("SeasonBackdrop", screen, glm::vec2(0), glm::vec2(0), glm::vec4(1, 1, 1, 0.9f));
  g->SetActive(false);  // the swap wakes with its pictures set
  g->GetComponent<engine::RectTransform>()->Stretch();
  g->transform().SetSiblingIndex(screen->transform().childCount() > 1 ? 1 : 0);
  auto* image = g->GetComponent<engine::UIImage>();
  image->sprite = Clear();
  image->raycastTarget = false;
  auto* swap = g->AddComponent<SpriteChristmasReplacer>();
  swap->image = image;
  // Only the picture this level's set shows is drawn: the swap wakes within this level.
  const std::string& set = LevelManager::CurrentType();
  if (set == LevelManager::CHRISMTAS) swap->sprite = ScenePictures::Snowflakes();
  if (set == LevelManager::TERMINATOR_TYPE) swap->backgroundTerminator = ScenePictures::Circuit();
  g->SetActive(true);
  return image;
}
