#include "level/layout/LevelDynamic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelManager.h"
#include "level/hud/GrassDynamicInfo.h"
#include "level/layout/LevelGenerator.h"

float LevelDynamic::ComplexityOf(int numLevel) {
  return std::min(START_COMPLEXITY + STEP * static_cast<float>(numLevel), MAX_COMPLEXITY);
}

void LevelDynamic::ResetRun() {
  NumGrass = 0;
  currentNumLevel_ = 0;
  currentResult_ = 0;
}

int LevelDynamic::NumRecordGrass() { return engine::Storage::Current().GetInt(RECORD, 0); }

// Wakes while the level creates its layout, so these listeners come before the level's own.
void LevelDynamic::Awake() {
  currentResult_ = 0;
  if (levelGenerator)
    levelGenerator->init(complexity());
  else
    engine::Log::Error("LevelDynamic has no LevelGenerator: no lawn is built");
  EventManager::AddEventListener(GameEvents::LEVEL_CLEAR, {this, &LevelDynamic::levelUp});
  EventManager::AddEventListener(ADD_GRASS, {this, &LevelDynamic::addOneGrass});
  EventManager::AddEventListener(CLEAR_PROGRESS, {this, &LevelDynamic::clearProgress});
}

void LevelDynamic::Start() { GrassDynamicInfo::UpdateInfo(NumGrass); }

void LevelDynamic::OnDestroy() {
  EventManager::RemoveEventListener(GameEvents::LEVEL_CLEAR, {this, &LevelDynamic::levelUp});
  EventManager::RemoveEventListener(ADD_GRASS, {this, &LevelDynamic::addOneGrass});
  EventManager::RemoveEventListener(CLEAR_PROGRESS, {this, &LevelDynamic::clearProgress});
  saveProgress();
}

// Quitting the game leaves the lawn too; its record check runs while the progress is still open.
void LevelDynamic::OnApplicationQuit() { saveProgress(); }

void LevelDynamic::addOneGrass() {
  ++NumGrass;
  currentResult_ = NumGrass;
  GrassDynamicInfo::UpdateInfo(NumGrass);
}

// The counts are static and carry over to the next lawn.
void LevelDynamic::levelUp() {
  ++currentNumLevel_;
  LevelManager::ReplayLevel();
}

void LevelDynamic::clearProgress() {
  saveProgress();
  currentResult_ = NumGrass;
  NumGrass = 0;
  currentNumLevel_ = 0;
}

// The record only grows.
void LevelDynamic::saveProgress() {
  if (saved) return;
  if (NumRecordGrass() < NumGrass) engine::Storage::Current().SetInt(RECORD, NumGrass);
  saved = true;
}
