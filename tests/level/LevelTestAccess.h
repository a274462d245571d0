#pragma once
#include "level/flow/Game.h"
#include "level/flow/PauseGame.h"

// Sets the level's state flags directly, for tests of parts that only read them.
struct LevelTestAccess {
  static void SetPlaying(bool on) { Game::playState_ = on; }
  static void SetPaused(bool on) { PauseGame::paused_ = on; }
  // The snapshot a level scene's Game takes when it wakes.
  static void SetOldProgress(int numStars, int totalStars, int indexRank) {
    Game::oldNumStars_ = numStars;
    Game::oldTotalStars_ = totalStars;
    Game::oldIndexRank_ = indexRank;
  }
  // Game.Inited without a level: a stand-in instance.
  static void SetInited(bool on) {
    if (!on) {
      Game::instance_.reset();
      return;
    }
    static Game stub;
    Game::instance_ = &stub;
  }
};
