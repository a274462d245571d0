/*
 * Replaces the launch step of the volley: each shot takes a ball from the pool and also hands it
 * speedAdditionalBullets, leaving timing and count to GunTrippleShot.
 */
#include "combat/weapons/GunPowerball.h"

#include "combat/weapons/BulletPowerballDroneGun.h"
#include "engine/core/GameObject.h"
#include "level/mower/Turfer.h"

void GunPowerball::ActivateBullet() {
  if (!exampleBullet) return;
  engine::GameObject* g = pool.createObject(*exampleBullet);
  auto* ball = g ? g->GetComponent<BulletPowerballDroneGun>() : nullptr;
  if (!ball) return;
  ball->Activate(transform().position(), Turfer::GetVectorMoving(), speedBullets, speedAdditionalBullets);
  PlayShot();
}
