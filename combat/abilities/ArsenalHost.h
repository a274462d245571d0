#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// Puts the ability and the drone on the level's mower when play can first see it (the layout is
// built as the level wakes), then the ability's button on the display.
class ArsenalHost : public engine::Component {
 public:
  engine::GameObject* canvas = nullptr;
  void Start() override;
};
