/*
 * Turns the stored shadow mode into a quality level. Awake settles which instance is kept, and
 * Start lets that one run SettleFirstMode; the mode itself lives in storage, so the static methods
 * work without it.
 */
#include "ui/settings/AppConfigurator.h"

#include "engine/core/GameObject.h"
#include "engine/render/QualitySettings.h"
#include "engine/storage/Storage.h"
#include "foundation/EventManager.h"

namespace {
engine::Weak<AppConfigurator> kept;
}

AppConfigurator* AppConfigurator::instance() { return kept.get(); }

void AppConfigurator::Ensure() {
  if (!kept) engine::GameObject::Create("AppConfigurator")->AddComponent<AppConfigurator>();
}

void AppConfigurator::Awake() {
  if (kept && kept.get() != this) {
    // A later copy removes itself and leaves kept pointing to the first.
    engine::GameObject::Destroy(gameObject());
    return;
  }
  kept = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}

void AppConfigurator::Start() {
  // Checked again so that a copy given up in Awake cannot run the routine too.
  if (kept.get() == this) StartRoutine(SettleFirstMode());
}

engine::Routine AppConfigurator::SettleFirstMode() {
  co_await engine::WaitForSeconds(0.25f);
  const int mode = GetQualityMode();
  // Only a first choice is stored and announced; a mode already stored is just applied, with no
  // event.
  if (mode == static_cast<int>(ShadowMode::undifinded))
    SetQualityMode(static_cast<int>(ShadowMode::enable));
  else
    applyQualityLevel(mode);
}

int AppConfigurator::GetQualityMode() {
  const int mode = engine::Storage::Current().GetInt(SHADOW_MODE, static_cast<int>(ShadowMode::undifinded));
  return mode == 0 || mode == 1 ? mode : static_cast<int>(ShadowMode::undifinded);
}

void AppConfigurator::SetQualityMode(int shadowMode) {
  engine::Storage::Current().SetInt(SHADOW_MODE, shadowMode);
  applyQualityLevel(shadowMode);
  EventManager::DispatchEvent(CHANGE_QUALITY);
}

bool AppConfigurator::shadowEnabled() { return GetQualityMode() != static_cast<int>(ShadowMode::disable); }

void AppConfigurator::applyQualityLevel(int shadowMode) {
  // Only mode 1 turns shadows off; the undecided mode 2 counts as on.
  const int level = shadowMode == static_cast<int>(ShadowMode::disable) ? static_cast<int>(QualityLevel::noShadow)
                                                                         : static_cast<int>(QualityLevel::withShadow);
  if (engine::QualitySettings::GetQualityLevel() != level) engine::QualitySettings::SetQualityLevel(level);
}
