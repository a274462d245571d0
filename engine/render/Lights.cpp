/*
 * Enabled lights enter themselves in the render registry's light list and leave it when disabled,
 * while Current shares one RenderSettings.
 */
#include "engine/render/Lights.h"

#include "engine/render/detail/RenderRegistry.h"

namespace engine {

RenderSettings& RenderSettings::Current() {
  static RenderSettings settings;
  return settings;
}

void Light::OnEnable() { RenderRegistry::Add(RenderRegistry::Get().lights, this); }
void Light::OnDisable() { RenderRegistry::Remove(RenderRegistry::Get().lights, this); }

}  // namespace engine
