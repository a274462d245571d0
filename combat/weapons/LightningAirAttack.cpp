/*
 * Runs one strike from flash to removal. OnEnable subscribes to the blast's completion and shows
 * the bolt for a random time. The blast follows after that time, or when other code calls
 * ActivateExplosion, and its completion destroys the strike.
 */
#include "combat/weapons/LightningAirAttack.h"

#include "combat/weapons/LightningBolt.h"
#include "combat/weapons/Shockwave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"

// The blast is set after the strike is made, so it is heard from the strike's first showing.
void LightningAirAttack::OnEnable() {
  if (shockwave) shockwave->AddListenerComplete({this, &LightningAirAttack::CompleteExplosion});
  StartLighing();
}

void LightningAirAttack::StartLighing() {
  if (!lightning) return;
  const float seconds = engine::Random::Range(minTimeLife, maxTimeLife);
  // Activated before Flash because a bolt that has not woken has no segments to draw.
  lightning->gameObject()->SetActive(true);
  lightning->Flash(seconds);
  if (blastAfterFlash && !blasted_) StartRoutine(BlastAfterFlash(seconds));
}

engine::Routine LightningAirAttack::BlastAfterFlash(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  ActivateExplosion();
}

void LightningAirAttack::ActivateExplosion() {
  // The flag is set only past this check: the blast goes off once however often it is asked for,
  // and a call made before shockwave is assigned does not use it up.
  if (blasted_ || !shockwave) return;
  blasted_ = true;
  shockwave->gameObject()->SetActive(true);
}

void LightningAirAttack::ResetPositionShockWave() {
  if (!shockwave || !endPoint) return;
  const glm::vec3 e = endPoint->position();
  // Only x and z come from the end point; the blast keeps its own height.
  shockwave->transform().setPosition(glm::vec3(e.x, shockwave->transform().position().y, e.z));
}

void LightningAirAttack::SetStartParent(engine::Transform* parent) {
  if (startPoint) startPoint->SetParent(parent);
}
void LightningAirAttack::SetStartPosition(float x, float y, float z) {
  if (startPoint) startPoint->setPosition(glm::vec3(x, y, z));
}
void LightningAirAttack::SetEndParent(engine::Transform* parent) {
  if (endPoint) endPoint->SetParent(parent);
}
void LightningAirAttack::SetEndPosition(float x, float y, float z) {
  if (endPoint) endPoint->setPosition(glm::vec3(x, y, z));
}

// The start point may ride on the mower: it goes with the strike all the same.
void LightningAirAttack::CompleteExplosion() {
  if (startPoint && startPoint->parent() != &transform()) engine::GameObject::Destroy(startPoint->gameObject());
  engine::GameObject::Destroy(gameObject());
}
