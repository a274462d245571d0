/*
 * Writes its three colours into the current render settings; disabling it restores nothing.
 */
#include "level/scenery/SunAmbientColor.h"

#include "engine/render/Lights.h"

void SunAmbientColor::OnEnable() {
  auto& rs = engine::RenderSettings::Current();
  rs.ambientSkyColor = skyColor;
  rs.ambientEquatorColor = equatorColor;
  rs.ambientGroundColor = groundColor;
}
