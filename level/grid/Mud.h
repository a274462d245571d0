#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "level/grid/IGameElement.h"

namespace engine {
class GameObject;
}

// A mud cell: holds the mower (and boxes) that drive in, and shows the scene's one mud spray
// where it holds them.
class Mud : public IGameElement {
 public:
  BM_CLONEABLE(Mud)
  static constexpr const char* SPRAY_PATH = "SpecialEffects/SpEffectMud";
  static constexpr glm::vec3 SIZE_COLLIDER{0.15f, 0.1f, 0.15f};

  bool skipCorrectCollider = false;  // keep the collider of the template
  bool noRegister = false;           // leave the cell out of the grid

  // The scene's mud spray (made hidden by the first mud cell), or none.
  static engine::GameObject* Spray() { return spray_.get(); }
  // Fills a new cell object: the look, the trigger and the element.
  static Mud* BuildCell(engine::GameObject& cell, bool skipCorrectCollider, bool noRegister);
  // Makes the spray template loadable by its path.
  static void RegisterSpray();

  void sprayEffect();
  void DisableSprayEffect();
  void CorrectCollider();

  void Awake() override;
  void Start() override;

 private:
  static inline engine::Weak<engine::GameObject> spray_;
};
