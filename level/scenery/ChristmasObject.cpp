/*
 * Settles once, as the object awakes, whether a seasonal decoration stays as it is, is destroyed
 * or is merely deactivated.
 */
#include "level/scenery/ChristmasObject.h"

#include "engine/core/GameObject.h"
#include "foundation/LevelManager.h"

void ChristmasObject::Awake() {
  if (showOnChristmasLevel && LevelManager::CurrentType() == LevelManager::CHRISMTAS) return;
  if (destroy)
    engine::GameObject::Destroy(gameObject());
  else
    gameObject()->SetActive(false);
}
