#pragma once
#include <array>
#include <memory>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "level/grid/IGameElement.h"

// One tile of grass on its cell. Cutting every tile clears the level.
class Grass : public IGameElement {
 public:
  BM_CLONEABLE(Grass)
  using IGameElement::destroy;

  static constexpr glm::vec3 SIZE_COLLIDER_BOX{0.1f, 0.1f, 0.1f};

  bool notForEnergyPlace = false;
  bool accessBoxMoving = true;

  // Cuts the tile.
  void destroy() override;

  void Awake() override;
  void Start() override;
};
