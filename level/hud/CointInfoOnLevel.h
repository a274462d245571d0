#pragma once
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ObjectsPool.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine

// The balance on the level, with the balance before the last coin beside it for the animation.
// Hidden until the balance first changes.
class CointInfoOnLevel : public engine::Component {
 public:
  BM_CLONEABLE(CointInfoOnLevel)
  engine::Text* label = nullptr;
  engine::Text* oldCoinLabel = nullptr;
  engine::Animator* animator = nullptr;

  void UpdateInfoCoins();
  void Hide();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  CointInfoOnLevel() = default;
  CointInfoOnLevel(const CointInfoOnLevel& o)
      : engine::Component(o), label(o.label), oldCoinLabel(o.oldCoinLabel), animator(o.animator) {}

 private:
  void RemoveListener();
  bool listening_ = false;
  bool shown_ = false;
};
