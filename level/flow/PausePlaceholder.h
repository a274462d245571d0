#pragma once
#include "engine/core/Component.h"
#include "engine/core/Delegate.h"

namespace engine {
class Text;
}  // namespace engine
class CounterToGamePlay;

// Stands in for the pause screen until the menus exist: a line of text while paused; close
// goes on (with the countdown once the level has started).
class PausePlaceholder : public engine::Component {
 public:
  engine::Text* text = nullptr;
  CounterToGamePlay* counter = nullptr;
  static bool Shown() { return shown_; }

  void show();
  void continious();

  void Awake() override;
  void OnDestroy() override;

 private:
  static inline bool shown_ = false;
};
