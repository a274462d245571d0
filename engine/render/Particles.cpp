/*
 * Advances particles on the CPU: a step ages, moves and compacts the live ones, then births new
 * ones from a rate whose fraction carries over to the next step. Births read the emitter matrix,
 * so the component passes its object's current matrix in before it emits or steps. The component
 * is listed in the render registry between OnEnable and OnDisable, which is where drawing finds
 * it.
 */
#include "engine/render/Particles.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/detail/RenderRegistry.h"

namespace engine {

ParticleSimulation::ParticleSimulation() : rng_(0x2545F4914F6CDD1Dull) {
  colorAnimation.fill(glm::vec4(1));
  particles_.reserve(64);
}

float ParticleSimulation::Rand01() {
  // xorshift64*: cheap and private to the effect.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  // The top 24 bits convert to float exactly, so the result runs from 0 up to 16777215 / 16777216
  // and never reaches 1.
  return static_cast<float>((rng_ * 0x2545F4914F6CDD1Dull) >> 40) / static_cast<float>(1u << 24);
}

void ParticleSimulation::Spawn() {
  if (static_cast<int>(particles_.size()) >= maxParticles) return;
  Particle p;
  // A point inside the unit ball, stretched to the ellipsoid.
  glm::vec3 u;
  // Points in the cube but outside the ball are drawn again, which keeps the density even. A birth
  // therefore uses a varying count of random numbers.
  do {
    u = glm::vec3(Rand01(), Rand01(), Rand01()) * 2.f - 1.f;
  } while (glm::dot(u, u) > 1.f);
  glm::vec3 local = u * ellipsoid * 0.5f;
  glm::vec3 localVel = localVelocity;
  if (radialVelocity != 0) {
    // The direction comes from the unstretched point, so a burst still spreads all round when the
    // ellipsoid has zero size.
    const float len = std::sqrt(glm::dot(u, u));
    localVel += (len > 1e-4f ? u / len : glm::vec3(0, 1, 0)) * radialVelocity;
  }
  glm::vec3 rnd(Range(-rndVelocity.x, rndVelocity.x), Range(-rndVelocity.y, rndVelocity.y),
                Range(-rndVelocity.z, rndVelocity.z));
  // The matrix takes w = 1 for the position and w = 0 for the velocity, which must not pick up the
  // emitter's translation.
  if (useWorldSpace) {
    p.position = glm::vec3(emitter_ * glm::vec4(local, 1));
    p.velocity = worldVelocity + glm::vec3(emitter_ * glm::vec4(localVel, 0)) + rnd;
  } else {
    p.position = local;
    p.velocity = localVel + rnd;  // world velocity is read in emitter axes here
    p.velocity += glm::vec3(glm::inverse(emitter_) * glm::vec4(worldVelocity, 0));
  }
  p.size = p.startSize = Range(minSize, maxSize);
  // The floor keeps age / lifetime in Simulate from dividing by zero.
  p.lifetime = std::max(Range(minEnergy, maxEnergy), 1e-3f);
  p.age = 0;
  p.color = startColor * (animateColor ? colorAnimation[0] : glm::vec4(1));
  particles_.push_back(p);
}

void ParticleSimulation::Emit(int count) {
  for (int i = 0; i < count; ++i) Spawn();
}

void ParticleSimulation::Simulate(float dt) {
  if (dt <= 0) return;
  // Raising to dt makes damping independent of frame rate: 0.25 over half a second keeps 0.5 of
  // the velocity.
  const float keep = damping >= 1 ? 1.f : std::pow(std::max(damping, 0.f), dt);
  // Age, move and drop the spent ones, keeping order (no allocation).
  size_t out = 0;
  for (size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity = (p.velocity + force * dt) * keep;
    p.position += p.velocity * dt;
    p.size = std::max(p.startSize * (1.f + sizeGrow * p.age), 0.f);
    if (animateColor) {
      // Five colours make four spans: at 0.625 of its life t is 2.5, halfway between colours 2 and
      // 3. The cap of 3 keeps k + 1 inside the array.
      float t = std::clamp(p.age / p.lifetime, 0.f, 1.f) * 4.f;
      int k = std::min(static_cast<int>(t), 3);
      p.color = startColor * glm::mix(colorAnimation[k], colorAnimation[k + 1], t - k);
    }
    particles_[out++] = p;
  }
  particles_.resize(out);
  if (emit) {
    // At 20 per second a step of 0.125 s adds 2.5: two are born and 0.5 waits. Births refused at
    // maxParticles are still paid for, so no backlog builds up.
    emitDebt_ += Range(minEmission, maxEmission) * dt;
    int n = static_cast<int>(emitDebt_);
    emitDebt_ -= n;
    Emit(n);
  }
}

void ParticleSimulation::SimulateAhead(float seconds) {
  const float step = 1.f / 30.f;
  while (seconds > 0) {
    float dt = std::min(step, seconds);
    Simulate(dt);
    seconds -= dt;
  }
}

void ParticleSimulation::Clear() {
  particles_.clear();
  emitDebt_ = 0;
}

// Component.

ParticleEmitter::ParticleEmitter() = default;
ParticleEmitter::ParticleEmitter(const ParticleEmitter& o)
    : Component(o), simulation(o.simulation), material(o.material), burstOnEnable(o.burstOnEnable) {
  simulation.Clear();
}

void ParticleEmitter::Emit(int count) {
  if (gameObject()) simulation.SetEmitterTransform(transform().localToWorldMatrix());
  simulation.Emit(count);
}

void ParticleEmitter::Simulate(float seconds) {
  if (gameObject()) simulation.SetEmitterTransform(transform().localToWorldMatrix());
  simulation.SimulateAhead(seconds);
}

void ParticleEmitter::OnEnable() {
  RenderRegistry::Add(RenderRegistry::Get().emitters, this);
  if (burstOnEnable > 0) Emit(burstOnEnable);
}
void ParticleEmitter::OnDisable() { RenderRegistry::Remove(RenderRegistry::Get().emitters, this); }

void ParticleEmitter::Update() {
  simulation.SetEmitterTransform(transform().localToWorldMatrix());
  simulation.Simulate(Time::deltaTime());
}

}  // namespace engine
