/*
 * Pulses a point light and its glow in step with physics. Start keeps the light's own range as the
 * peak and sets it to 0, and Flares then moves it up and down between the two.
 */
#include "level/scenery/FlashLights.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Lights.h"

void FlashLights::Start() {
  // Flares uses the light unchecked, so it must not start without one.
  if (!light) return;
  maxRangeLight = light->range;
  light->range = 0;
  ShowFlare();
  StartRoutine(Flares());
}

void FlashLights::ShowFlare() {
  if (flare) flare->transform().setLocalScale(glm::vec3(maxRangeLight > 0 ? light->range / maxRangeLight : 0));
}

engine::Routine FlashLights::Flares() {
  bool growing = true;
  for (;;) {
    co_await engine::NextPhysicsStep();
    light->range += growing ? STEP : -STEP;
    // With a peak of 3, twelve steps reach 3, the thirteenth overshoots and is cut back, and
    // twelve more lead down to 0.
    if (light->range > maxRangeLight) {
      light->range = maxRangeLight;
      growing = false;
    } else if (light->range <= 0) {
      light->range = 0;
      growing = true;
      ShowFlare();
      co_await engine::WaitForSeconds(engine::Random::Range(minTimeDelay, maxTimeDelay));
      continue;
    }
    ShowFlare();
  }
}
