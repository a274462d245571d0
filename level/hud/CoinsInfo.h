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

// The stored coin balance, on screens that show it while enabled.
class CoinsInfo : public engine::Component {
 public:
  BM_CLONEABLE(CoinsInfo)
  engine::Text* label = nullptr;
  engine::Animator* animator = nullptr;

  void UpdateInfoCoins();
  void OnEnable() override;
  void OnDisable() override;
};
