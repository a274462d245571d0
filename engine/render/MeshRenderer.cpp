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

void MeshRenderer::OnEnable() { RenderRegistry::Add(RenderRegistry::Get().meshes, this); }
void MeshRenderer::OnDisable() { RenderRegistry::Remove(RenderRegistry::Get().meshes, this); }

}  // namespace engine
