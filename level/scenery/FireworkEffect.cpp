/*
 * Picks one colour at Awake and gives it to each listed emitter; an empty palette leaves their
 * colours alone.
 */
#include "level/scenery/FireworkEffect.h"

#include "engine/core/Random.h"
#include "engine/render/Particles.h"

void FireworkEffect::Awake() {
  if (colors.empty()) return;
  const glm::vec4 c = colors[engine::Random::Range(0, static_cast<int>(colors.size()))];
  for (engine::ParticleEmitter* p : particleSystems)
    if (p) p->simulation.startColor = c;
}
