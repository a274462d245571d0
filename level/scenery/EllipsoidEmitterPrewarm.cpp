/*
 * Simulates the emitter on the same object once, at Start; without an emitter nothing happens.
 */
#include "level/scenery/EllipsoidEmitterPrewarm.h"

#include "engine/core/GameObject.h"
#include "engine/render/Particles.h"

void EllipsoidEmitterPrewarm::Start() {
  if (auto* e = GetComponent<engine::ParticleEmitter>()) e->Simulate(e->simulation.maxEnergy / 2);
}
