#pragma once
#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The coin balance on a screen, kept up to date while shown.
class BillingInfo : public engine::Component {
 public:
  BM_CLONEABLE(BillingInfo)
  engine::Text* label = nullptr;

  void updateInfo();

  // A small panel with the coin and the balance, named "Coins".
  static BillingInfo* Build(engine::GameObject* parent, glm::vec2 pos, glm::vec2 anchor);

  void OnEnable() override;
  void OnDisable() override;
};
