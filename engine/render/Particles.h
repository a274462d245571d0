#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Material;

struct Particle {
  glm::vec3 position{0};
  glm::vec3 velocity{0};
  glm::vec4 color{1};
  float size = 0.1f;
  float startSize = 0.1f;
  float age = 0;
  float lifetime = 1;
};

// A simple emitter in the old style: particles born in an ellipsoid around the emitter at a
// rate, with a lifetime range, start velocities, a force, size growth and a colour ramp.
// It has its own random source so effects never shift the game's seeded random sequence.
class ParticleSimulation {
 public:
  ParticleSimulation();

  bool emit = true;  // emission on or off; live particles always finish
  float minSize = 0.1f, maxSize = 0.1f;
  float minEnergy = 1, maxEnergy = 1;        // particle lifetime, seconds
  float minEmission = 20, maxEmission = 20;  // particles per second
  glm::vec3 worldVelocity{0};
  glm::vec3 localVelocity{0};  // in the emitter's axes
  glm::vec3 rndVelocity{0};    // ± per axis
  float radialVelocity = 0;    // outward from the emitter's centre in a random direction (bursts)
  glm::vec3 ellipsoid{0};      // size of the birth volume (full extents, emitter axes)
  glm::vec3 force{0};          // acceleration
  float damping = 1;           // share of velocity kept per second
  float sizeGrow = 0;          // size change per second, as a share of the start size
  glm::vec4 startColor{1};
  bool animateColor = false;                // colour follows colorAnimation over the lifetime
  std::array<glm::vec4, 5> colorAnimation;  // multiplied with startColor
  bool useWorldSpace = true;                // particles stay where born when the emitter moves
  int maxParticles = 500;

  void SetEmitterTransform(const glm::mat4& localToWorld) { emitter_ = localToWorld; }
  const glm::mat4& emitterTransform() const { return emitter_; }

  void Simulate(float dt);
  // Runs the simulation forward at once (an effect that should start full).
  void SimulateAhead(float seconds);
  void Emit(int count);
  void Clear();
  void Seed(uint64_t seed) { rng_ = seed ? seed : 1; }

  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }

 private:
  float Rand01();
  float Range(float a, float b) { return a + (b - a) * Rand01(); }
  void Spawn();

  std::vector<Particle> particles_;
  glm::mat4 emitter_{1};
  float emitDebt_ = 0;
  uint64_t rng_;
};

// A particle effect on a scene object, simulated in game time and drawn as camera-facing quads.
class ParticleEmitter : public Component {
 public:
  ParticleEmitter();
  ParticleEmitter(const ParticleEmitter& o);
  const char* TypeName() const override { return "ParticleEmitter"; }
  std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleEmitter>(*this); }

  ParticleSimulation simulation;
  std::shared_ptr<Material> material;  // texture and blending; a soft white dot when none
  int burstOnEnable = 0;               // particles born at once each time it is enabled (one-shot effects)

  bool emit() const { return simulation.emit; }
  void setEmit(bool on) { simulation.emit = on; }
  void Emit(int count);
  void Simulate(float seconds);  // simulate ahead
  void ClearParticles() { simulation.Clear(); }
  int particleCount() const { return simulation.particleCount(); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
};

}  // namespace engine
