/*
 * Shares the settings of the level that woke last through static getters and two hooks. The fail
 * count goes out in Awake and the night signal in Start, so each hook must be set before that step
 * or it is not called.
 */
#include "level/grid/LevelSetting.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/EventManager.h"

namespace {
engine::Weak<LevelSetting> g_root;
}

LevelSetting* LevelSetting::root() { return g_root.get(); }

void LevelSetting::Awake() {
  g_root = this;
  if (onNumFailsBoxes) onNumFailsBoxes(numFailsBoxes);
  EventManager::AddEventListener(HIDE_LEVEL, EventManager::Listener(this, &LevelSetting::HideLevel));
}

void LevelSetting::Start() {
  if (isNight && onNight) onNight();
}

void LevelSetting::OnDestroy() {
  // Must name the same object and method as Awake did, so that this listener is the one removed.
  EventManager::RemoveEventListener(HIDE_LEVEL, EventManager::Listener(this, &LevelSetting::HideLevel));
}

void LevelSetting::HideLevel() { gameObject()->SetActive(false); }

void LevelSetting::GetBorders(float& xMin, float& xMax, float& zMin, float& zMax) {
  LevelSetting* r = g_root.get();
  if (!r) {
    engine::Log::Warning("Add Level Settings!");
    return;
  }
  xMin = r->minXBorder;
  xMax = r->maxXBorder;
  zMin = r->minZBorder;
  zMax = r->maxZBorder;
}

bool LevelSetting::IsNight() {
  LevelSetting* r = g_root.get();
  return r && r->isNight;
}
