#pragma once
#include <glm/vec3.hpp>

namespace engine {
class Animator;
class GameObject;
class ParticleEmitter;
}  // namespace engine

// The looks of a strip of wind, drawn in code, for a strip of the given size blowing with force.
namespace WindModels {

// White curls that travel with the wind over the strip, grow and fade: the animator's clip
// "Blowing" (3 s, the gust's length) plays them, "Calm" holds them hidden.
engine::Animator* Gust(engine::GameObject& parent, const glm::vec3& size, const glm::vec3& force);
// A few leaves blown along while the wind blows (emission off until then).
engine::ParticleEmitter* Leaves(engine::GameObject& parent, const glm::vec3& size, const glm::vec3& force);

}  // namespace WindModels
