#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// The sign that a box was lost beyond the level's allowance: a crate with a red cross, top
// centre, hidden until shown; the box controller's word shows it until the level ends.
class HintBoxFail : public engine::Component {
 public:
  static HintBoxFail* Create(engine::GameObject* canvas);

  void Show();
  void Hide();

  void Awake() override;
  void OnDestroy() override;
};
