#pragma once
#include "engine/core/Component.h"

class Game;

// The continue after running dry: tops the tank up by a share that grows with the level, starts
// play again, and revives a held mower or leaves the game paused for the player to resume.
class ContinuousGameController : public engine::Component {
 public:
  static constexpr int PRICE = 0;

  Game* gameController = nullptr;  // the scene's Game when not set

  // A fuel continue was taken in this level scene.
  static bool ContiniousUsed() { return continiousUsed_; }
  // A health continue was taken in this level scene (reported on phones and tablets only).
  static bool ContiniousHpUsed();
  // The share of a tank a continue adds on the current level.
  static float PERCENT();
  static float PercentFor(int level);

  void Awake() override;
  void OnDestroy() override;

 private:
  void continiosGame();
  void continiosGameHp();
  Game* game() const;

  static inline bool continiousUsed_ = false;
  static inline bool continiousHpUsed_ = false;
};
