/*
 * Awake finds the emitter and works out the burst length, replacing any earlier value of time;
 * enable() then starts emission and a timed call to disable().
 */
#include "level/scenery/ParticleDisabler.h"

#include "engine/core/GameObject.h"
#include "engine/render/Particles.h"
#include "foundation/TimedCall.h"

void ParticleDisabler::Awake() {
  if (!emitter) emitter = GetComponent<engine::ParticleEmitter>();
  if (!emitter) return;
  emitter->setEmit(false);
  time = emitter->simulation.maxEnergy - 0.5f;
}

void ParticleDisabler::OnEnable() {
  if (isOnEnable) enable();
}

void ParticleDisabler::OnDisable() {
  if (emitter) emitter->setEmit(false);
}

void ParticleDisabler::enable() {
  if (!emitter || !gameObject()->activeInHierarchy()) return;
  emitter->setEmit(true);
  // A repeated call restarts the countdown: with time 2, calls at 0 and 1 end the burst at 3.
  if (off_) StopRoutine(off_);
  off_ = StartRoutine(TimedCall(time, Utils::Delegates::Callback(this, &ParticleDisabler::disable)));
}

void ParticleDisabler::disable() {
  if (emitter) emitter->setEmit(false);
}
