#pragma once
#include <array>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "level/grid/IGameElement.h"

namespace engine {
class Material;
}  // namespace engine

// Gives a tile one of the ten grass looks: mostly the first, now and then another.
class GrassMaterialLoader : public engine::Component {
 public:
  BM_CLONEABLE(GrassMaterialLoader)
  static inline std::array<std::shared_ptr<engine::Material>, 10> MaterialsGrass{};
  static inline bool MaterialsInited = false;

  static void InitMaterials();
  // The index (0..9) a random value in [0, 1] and a second draw pick.
  static int PickMaterial();

  void Awake() override;
};
