#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "level/grid/IGameElement.h"

namespace engine {
class GameObject;
}

// A cell of water: the mower falls in, a box sinks and fills it. All water cells of a scene
// share one splash, made from "SpecialEffects/SpEffectWater".
class Water : public IGameElement {
 public:
  BM_CLONEABLE(Water)
  static constexpr const char* SprayEx = "SpecialEffects/SpEffectWater";
  static constexpr bool SHADOW_ENABLED = true;
  static constexpr glm::vec3 SIZE_COLLIDER{0.1f, 0.1f, 0.1f};

  bool initAsCell = true;
  bool skipCorrectCollider = false;
  bool failBox = true;
  // Shown when a box fills the cell (a look kept outside the water, which goes).
  engine::GameObject* filledLook = nullptr;

  // A box sunk here counts against the level's allowance.
  bool failForBox() const { return failBox; }
  // The splash at pos's x and z, at the water's height.
  void sprayEffect(const glm::vec3& pos);
  // The scene's splash, made when missing (a new scene).
  static engine::GameObject* Spray();
  // A box sank here: the water goes and the filled cell shows.
  void Fill();

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  static inline engine::Weak<engine::GameObject> spray_;
};
