#pragma once
#include <memory>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class AudioSource;
class Material;
}  // namespace engine

// What the arsenal's looks and sounds share: painted and glowing materials, and a clip played
// once from its start at the stored sound volume.
namespace ArsenalLook {

std::shared_ptr<engine::Material> Paint(const char* name, glm::vec4 colour, glm::vec3 glow = glm::vec3(0));
// Unlit, added to what lies behind, casting no shadow.
std::shared_ptr<engine::Material> Glow(const char* name, glm::vec4 colour);
// With a clip name the source takes that clip first; nothing without a source.
void PlayOnce(engine::AudioSource* source, const char* clip = nullptr);

}  // namespace ArsenalLook
