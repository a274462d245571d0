#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

// Announces a lost level when a scene wires it.
class GameOverDispatcher : public engine::Component {
 public:
  static GameOverDispatcher* instance() { return instance_.get(); }
  // At once for 0, else after `delay` seconds of game time.
  static void DispatchGameOver(float delay);

  void Awake() override { instance_ = this; }

 private:
  static void Dispatch();
  engine::Routine Later(float delay);
  static inline engine::Weak<GameOverDispatcher> instance_;
};
