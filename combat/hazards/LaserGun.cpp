/*
 * Switches a laser post on or off by changing its lens material together with the beam object's
 * active state, skipping parts left unset.
 */
#include "combat/hazards/LaserGun.h"

#include "combat/hazards/Laser.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

void LaserGun::Enable() {
  if (meshRender && enableState) meshRender->setMaterial(enableState);
  if (laser) laser->gameObject()->SetActive(true);
}

void LaserGun::Disable() {
  if (meshRender && disableState) meshRender->setMaterial(disableState);
  if (laser) laser->gameObject()->SetActive(false);
}
