#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
}

// One lamp of a garland that runs around the world: a lit look and, when set, an unlit one.
class LampForGarland : public engine::Component {
 public:
  engine::GameObject* disableLamp = nullptr;
  engine::GameObject* enableLamp = nullptr;

  void SetState(bool enable);
  void Enable() { SetState(true); }
  void Disable() { SetState(false); }

  void Awake() override;
};
