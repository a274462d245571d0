#pragma once
#include <memory>

#include "engine/core/Component.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine
class Laser;

// A laser emitter: shows its beam and a glowing lens, or hides the beam with the lens dark.
class LaserGun : public engine::Component {
 public:
  Laser* laser = nullptr;
  std::shared_ptr<engine::Material> enableState, disableState;
  engine::MeshRenderer* meshRender = nullptr;

  void Enable();
  void Disable();

  BM_CLONEABLE(LaserGun)
};
