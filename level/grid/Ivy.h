#pragma once
#include <glm/vec3.hpp>

#include "level/grid/IGameElement.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

// A patch of creeping ivy on its cell. Grown, touching it costs fuel and slows the mower;
// retracted, its collider waits far below the lawn where nothing reaches it. It starts retracted.
class Ivy : public IGameElement {
 public:
  BM_CLONEABLE(Ivy)
  static constexpr glm::vec3 colliderDisablePos{0, -100, 0};

  engine::Animator* animator = nullptr;
  engine::BoxCollider* boxCollider = nullptr;
  glm::vec3 colliderEnablePos{0};

  void Hide();
  void Show();
  void EnableCollider();
  void DisableCollider();
  bool grown() const { return grown_; }

  void Awake() override;
  void Start() override;

 private:
  bool grown_ = false;
};
