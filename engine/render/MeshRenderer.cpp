#include "engine/render/MeshRenderer.h"

#include "engine/render/Material.h"
#include "engine/render/detail/RenderRegistry.h"

namespace engine {

Material& MeshRenderer::material() {
  if (!ownsMaterial_) {
    sharedMaterial = sharedMaterial ? std::make_shared<Material>(*sharedMaterial) : std::make_shared<Material>();
    ownsMaterial_ = true;
  }
  return *sharedMaterial;
}

bool MeshRenderer::StandsStill(const glm::mat4& world) {
  // A few frames, so something that stops for a frame between moves is not taken for still.
  constexpr uint8_t kFrames = 3;
  if (world != drawnAt_) {
    drawnAt_ = world;
    stillFrames_ = 0;
  } else if (stillFrames_ < kFrames) {
    ++stillFrames_;
  }
  return stillFrames_ >= kFrames;
}

void MeshRenderer::OnEnable() { RenderRegistry::Add(RenderRegistry::Get().meshes, this); }
void MeshRenderer::OnDisable() { RenderRegistry::Remove(RenderRegistry::Get().meshes, this); }

}  // namespace engine
