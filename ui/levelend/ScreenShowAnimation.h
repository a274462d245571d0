#pragma once
#include "engine/core/Component.h"
#include "foundation/Delegates.h"

namespace engine {
class GameObject;
class UIImage;
}  // namespace engine

// A level-end screen coming in: its veil fades up while its panel grows into place, over
// `length` seconds of game time, then `onShown` runs (the screen's reveal starts there).
class ScreenShowAnimation : public engine::Component {
 public:
  BM_CLONEABLE(ScreenShowAnimation)
  engine::UIImage* veil = nullptr;
  engine::GameObject* panel = nullptr;
  float veilAlpha = 0.6f;
  float length = 0.4f;
  Utils::Delegates::Callback onShown;

  void OnEnable() override;

 private:
  engine::Routine Play();
};
