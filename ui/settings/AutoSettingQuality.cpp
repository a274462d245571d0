/*
 * Awake decides whether the one-time detection is due, Start runs it, and Detect writes its
 * results through the settings controllers and then removes the object. The stored AUTO_DETECTED
 * value links the launches: once it is non-zero, Awake destroys the object and the stored settings
 * stay as they are.
 */
#include "ui/settings/AutoSettingQuality.h"

#include <SDL.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "foundation/StateItemForPlatform.h"
#include "ui/settings/AppConfigurator.h"
#include "ui/settings/AntialiasingController.h"
#include "ui/settings/BloomController.h"
#include "ui/settings/MyAntialiasingController.h"

namespace {

int ReadApiLevel() {
#ifdef __ANDROID__
  return SDL_GetAndroidSDKVersion();
#else
  return -1;
#endif
}

}  // namespace

void AutoSettingQuality::Awake() {
  if (!StateItemForPlatform::IsMobile() || engine::Storage::Current().GetInt(AUTO_DETECTED, 0) != 0) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  MyAntialiasingController::UpdateStateAntialiasing();
}

void AutoSettingQuality::Start() {
  // Awake may already have asked for this object's destruction.
  if (gameObject()->alive()) Detect();
}

void AutoSettingQuality::Detect() {
  AntialiasingController::SetENABLED(false);
  BloomController::SetENABLED(false);
  const int api = ApiLevel ? ApiLevel() : ReadApiLevel();
  // A negative level goes on to the memory test. So 23 turns shadows off at once, while 24 or -1
  // lets memory decide: 2999 turns them off, 3000 leaves them.
  if (api >= 0 && api < kMinApiLevel) {
    AppConfigurator::SetQualityMode(static_cast<int>(AppConfigurator::ShadowMode::disable));
  } else {
    try {
      const int memory = MemoryMb ? MemoryMb() : SDL_GetSystemRAM();
      if (memory < kMinMemoryMb) AppConfigurator::SetQualityMode(static_cast<int>(AppConfigurator::ShadowMode::disable));
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("quality detection: the memory size could not be read: ") + e.what());
    }
  }
  // Set even when the memory reader threw, so detection is not repeated over later choices.
  engine::Storage::Current().SetInt(AUTO_DETECTED, 1);
  engine::GameObject::Destroy(gameObject());
}
