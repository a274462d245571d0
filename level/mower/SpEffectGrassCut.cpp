/*
 * Emits particles for timeEmmitSpEffect seconds after a push; a push during a running burst
 * cancels the pending stop and starts the wait afresh, so close pushes merge into one burst.
 */
#include "level/mower/SpEffectGrassCut.h"

#include "engine/render/Particles.h"

void SpEffectGrassCut::Awake() {
  if (!spEffGrassCut) spEffGrassCut = GetComponent<engine::ParticleEmitter>();
  disable();
}

void SpEffectGrassCut::push() {
  enabled_ = true;
  if (spEffGrassCut) spEffGrassCut->setEmit(true);
  StopRoutine(pending_);
  pending_ = StartRoutine(DisableLater());
}

engine::Routine SpEffectGrassCut::DisableLater() {
  co_await engine::WaitForSeconds(timeEmmitSpEffect);
  pending_ = {};
  disable();
}

void SpEffectGrassCut::disable() {
  enabled_ = false;
  if (spEffGrassCut) spEffGrassCut->setEmit(false);
}
