/*
 * Refreshes the cell on each showing. The type is set first because both lookups and init depend
 * on it.
 */
#include "ui/select/ItemChristmasLevel.h"

#include "foundation/LevelManager.h"

void ItemChristmasLevel::OnEnable() {
  typeLevel = LevelManager::CHRISMTAS;
  statusLevel = LevelData::GetStatus(numLevel, typeLevel);
  timeComplete = LevelData::GetTimeLevelComplete(numLevel, typeLevel);
  init(numLevel, statusLevel, timeComplete);
}
