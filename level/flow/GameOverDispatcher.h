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

// On comic scenes: after a while opens a campaign level.
class LevelAutoOpen : public engine::Component {
 public:
  float delayToOpenLevel = 5;
  uint8_t numLevel = 0;
  bool goToNextLevel = false;

  void Start() override;

 private:
  engine::Routine Open();
};

// A button of the in-level display that destroys the monsters and clears the level; shown only
// when the three-star event comes, and never on the first eight campaign levels.
class ButtonDestroyMonster : public engine::Component {
 public:
  void DestroyMonster();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Show();
  bool listening_ = false;
};
