#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

// The rank list, kept for the whole run: the 16 ranks with the stars each needs, the player's
// own marked. `close` or its button closes it.
class WindowCurrentRank : public engine::Component {
 public:
  static inline engine::Weak<WindowCurrentRank> instance;

  static void Open();
  static bool Opened();
  void close();

  // The window on `parent`; its close button is named "Close".
  static WindowCurrentRank* Build(engine::GameObject* parent);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};
