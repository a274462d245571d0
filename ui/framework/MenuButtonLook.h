#pragma once
#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class UIImage;
}  // namespace engine

// How a menu button answers its item: it grows a little while selected (not on phones, where
// nothing shows as selected) and greys its icon while the button is not interactable.
class MenuButtonLook : public engine::Component {
 public:
  BM_CLONEABLE(MenuButtonLook)

  static constexpr float kSelectedScale = 1.08f;
  engine::UIImage* icon = nullptr;
  engine::Button* button = nullptr;

  void Awake() override;
  void Update() override;

 private:
  void Grow(engine::GameObject*);
  void Shrink(engine::GameObject*);
  int lastInteractable_ = -1;
};
