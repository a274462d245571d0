#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The consumables window of its scene ("POWER-UPS" and a close button): the latest one made is
// the one that opens.
class WindowConsumables : public engine::Component {
 public:
  static inline engine::Weak<WindowConsumables> instance;

  static void Open();
  static void Close();
  static bool Opened();

  // The window on `parent`; its close button is named "Close".
  static WindowConsumables* Build(engine::GameObject* parent);

  void Awake() override { instance = this; }
};
