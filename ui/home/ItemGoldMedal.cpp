/*
 * At Awake a medal checks its own goal in LevelData and either destroys its object or turns the
 * ImageGoldState objects it finds gold, so typeMedal must be set before that.
 */
#include "ui/home/ItemGoldMedal.h"

#include "engine/core/GameObject.h"
#include "foundation/LevelData.h"
#include "services/achievements/AchievementsManager.h"
#include "ui/framework/InertWidgets.h"

void ItemGoldMedal::Awake() {
  switch (typeMedal) {
    case TypeMedal::completeGame: setStateLevelComplete(); break;
    case TypeMedal::completeTopSecret: setStateTopSecret(); break;
  }
}

void ItemGoldMedal::setStateLevelComplete() {
  if (!LevelData::CompleteNormalGame()) {
    engine::GameObject::Destroy(gameObject());
    // Destroy does not end this method; without the return an unfinished campaign would still
    // register the achievement's action.
    return;
  }
  AchievementsGame::AchievementsManager::RegisterAction("HEROS_MEDAL");
  SetGoldStates();
}

void ItemGoldMedal::setStateTopSecret() {
  if (!LevelData::CompleteSecretLevels()) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  SetGoldStates();
}

void ItemGoldMedal::SetGoldStates() {
  for (ImageGoldState* g : engine::GameObject::FindObjectsOfType<ImageGoldState>(true)) g->SetGoldState();
}
