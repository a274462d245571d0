#pragma once
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>

#include "engine/core/Component.h"

namespace engine {

class Mesh;
class Material;

// Draws a mesh with a material at its object's world transform while enabled and active.
class MeshRenderer : public Component {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<Mesh> m, std::shared_ptr<Material> mat)
      : mesh(std::move(m)), sharedMaterial(std::move(mat)) {}
  // A copy shares the original's look until it asks for its own.
  MeshRenderer(const MeshRenderer& o) : Component(o), mesh(o.mesh), sharedMaterial(o.sharedMaterial) {}
  BM_CLONEABLE(MeshRenderer)

  std::shared_ptr<Mesh> mesh;
  std::shared_ptr<Material> sharedMaterial;  // may be shared with other renderers

  // This renderer's own material: copied from the shared one the first time it is asked for, so
  // changes touch no other renderer.
  Material& material();
  void setMaterial(std::shared_ptr<Material> m) {
    sharedMaterial = std::move(m);
    ownsMaterial_ = false;
  }
  bool ownsMaterial() const { return ownsMaterial_; }

  void OnEnable() override;
  void OnDisable() override;

  // Called as it is drawn: whether it has stood at this place for the last few frames (its shadow
  // is then kept from frame to frame).
  bool StandsStill(const glm::mat4& world);

 private:
  bool ownsMaterial_ = false;
  glm::mat4 drawnAt_{0};
  uint8_t stillFrames_ = 0;
};

}  // namespace engine
