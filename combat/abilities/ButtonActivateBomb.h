#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}
class BombController;

// The bomb mode's toggle on the display, over the ability button: the bomb offers the mode,
// the crossed bomb leaves it. Shown only on a level whose layout asks for it.
class ButtonActivateBomb : public engine::Component {
 public:
  // The layout object that asks for the toggle.
  static constexpr const char* WANTED = "ButtonActivateBomb";

  engine::GameObject* buttonEnable = nullptr;
  engine::GameObject* buttonDisable = nullptr;
  BombController* bombController = nullptr;

  void EnableBombMode();
  void DisableBombMode();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  static ButtonActivateBomb* Build(engine::GameObject* canvas, BombController* controller);
};
