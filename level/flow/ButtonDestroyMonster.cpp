/*
 * Keeps the button hidden from the moment it wakes until LEVEL_3_STARS_COMPLETE shows it. A press
 * sends DESTOROY_MONSTER_3STARS, which Game answers by clearing the level a second later, and
 * hides the button again.
 */
#include "level/flow/ButtonDestroyMonster.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelManager.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"
#include "level/flow/NeighbourState.h"

void ButtonDestroyMonster::Awake() {
  gameObject()->SetActive(false);
  if (LevelManager::CurrentType() == LevelManager::NORMAL_TYPE && LevelManager::CurrentLevel() >= 1 &&
      LevelManager::CurrentLevel() <= 8)
    return;
  if (auto* b = GetComponent<engine::Button>()) b->onClick.AddListener({this, &ButtonDestroyMonster::DestroyMonster});
  EventManager::AddEventListener(GameEvents::LEVEL_3_STARS_COMPLETE, {this, &ButtonDestroyMonster::Show});
  listening_ = true;
}

void ButtonDestroyMonster::OnDestroy() {
  // On normal levels 1 to 8 Awake returns before registering, so there is nothing to remove; from
  // level 9 on there is.
  if (listening_)
    EventManager::RemoveEventListener(GameEvents::LEVEL_3_STARS_COMPLETE, {this, &ButtonDestroyMonster::Show});
}

void ButtonDestroyMonster::Show() { gameObject()->SetActive(true); }

void ButtonDestroyMonster::DestroyMonster() {
  EventManager::DispatchEvent(GameEvents::DESTOROY_MONSTER_3STARS);
  gameObject()->SetActive(false);
}
