#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/widgets/PointerEvents.h"

namespace engine {
class UIImage;
}  // namespace engine

// The picture of one arrow of a touch stick: the normal image, or the lit one while its
// direction is the one sent.
class ButtonOnlySelectState : public engine::Component {
 public:
  engine::UIImage* normalState = nullptr;
  engine::UIImage* tapState = nullptr;

  void Tap();
  void UnTap();
  void ResetState();
  // Replaces only the opacity, keeping the tint.
  static void SetAlphaState(float alpha, engine::UIImage* image);
};
