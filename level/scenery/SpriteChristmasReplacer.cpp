/*
 * Picks the picture once, in Awake, so the sprites and the flag must be set before that; an unset
 * image is taken from the same object.
 */
#include "level/scenery/SpriteChristmasReplacer.h"

#include "engine/widgets/UIImage.h"
#include "foundation/LevelManager.h"

void SpriteChristmasReplacer::Awake() {
  if (!image) image = GetComponent<engine::UIImage>();
  if (!replaceOnLevel || !image) return;
  const std::string& set = LevelManager::CurrentType();
  if (set == LevelManager::CHRISMTAS && sprite)
    image->sprite = sprite;
  else if (set == LevelManager::TERMINATOR_TYPE && backgroundTerminator)
    image->sprite = backgroundTerminator;
}
