#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

// A label that slides in one direction when shown (a direction's hint). A direction outside the
// four shows the text standing still.
class HintMovingLabel : public engine::Component {
 public:
  enum class VectorMovingHint { up = 0, down = 1, right = 2, left = 3 };

  engine::Text* label = nullptr;
  VectorMovingHint vector = VectorMovingHint::up;
  engine::Animator* animator = nullptr;

  // A label with an arrow, in the middle of the display.
  static HintMovingLabel* Create(engine::GameObject* canvas, VectorMovingHint vector);

  void Show(const std::string& value);
  void Hide();

  void OnDisable() override;
};
