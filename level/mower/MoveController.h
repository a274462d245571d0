#pragma once
#include <string>

#include "engine/core/Component.h"

class Game;

// Receives the four direction commands, starts the level on the first one and sends the turn
// events to the mower.
class MoveController : public engine::Component {
 public:
  static inline bool Block = false;

  Game* game = nullptr;  // the level's Game; found when not set

  void up();
  void bottom();
  void left();
  void right();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void moveVector(const char* name);
  void onGameOver() { Block = true; }
  std::string lastVector;
};
