/*
 * Tells what kind of device the game runs on, from the platform's name and the screen's physical
 * size. IsMobile caches its answer, so PlatformName and EditorMode must be set before its first
 * call, while IsAndroid reads the name each time. IsTablet needs a mobile platform and a large
 * enough diagonal.
 */
#include "foundation/StateItemForPlatform.h"

#include <SDL.h>

#include <cmath>

#include "engine/render/Display.h"
#include "foundation/DifficultyController.h"

const float StateItemForPlatform::TIME_SCALE = DifficultyController::GetCurrentTimeScale();

bool StateItemForPlatform::IsMobile() {
  if (!PlatformInited) {
    const std::string platform = PlatformName.empty() ? SDL_GetPlatform() : PlatformName;
    IsMobilePlatform = platform == "Android" || platform == "iOS" || EditorMode;
    PlatformInited = true;
  }
  return IsMobilePlatform;
}

bool StateItemForPlatform::IsAndroid() {
  return (PlatformName.empty() ? std::string(SDL_GetPlatform()) : PlatformName) == "Android";
}

float StateItemForPlatform::DeviceDiagonalSizeInInches() {
  float dpi = 0;
  if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) != 0) dpi = 0;
  // The negated test also catches NaN. At 96 dpi a 960 by 720 screen measures 10 by 7.5 inches, a
  // diagonal of 12.5.
  if (!(dpi > 0) || !std::isfinite(dpi)) dpi = 96;  // the platform does not say
  const float w = static_cast<float>(engine::Screen::width()) / dpi;
  const float h = static_cast<float>(engine::Screen::height()) / dpi;
  return std::sqrt(w * w + h * h);
}

bool StateItemForPlatform::IsTablet() {
  if (!IsMobile()) return false;
  const float inches = DeviceDiagonalSizeInInches();
  return std::isfinite(inches) && inches > 5.2f;
}
