/*
 * Picks a random picture from the list that belongs to the current level type, with iconsMen for
 * any type not named here.
 */
#include "ui/select/ItemMan.h"

#include "engine/core/Random.h"
#include "engine/widgets/UIImage.h"
#include "foundation/LevelManager.h"

void ItemMan::OnEnable() {
  const std::string& type = LevelManager::CurrentType();
  const Pictures& list = type == LevelManager::TERMINATOR_TYPE ? iconsTerminator
                         : type == LevelManager::PARADISE_TYPE ? iconsParadise
                         : type == LevelManager::SWEET_TYPE    ? iconsSweets
                                                               : iconsMen;
  // An empty list leaves the present picture alone, as there is no valid index to draw.
  if (!iconMan || list.empty()) return;
  iconMan->sprite = list[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}
