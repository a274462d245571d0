#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MusicController;

// Persistent: picks the normal or the boss-level music for the level about to start.
class MusicSelectorInGameScene : public engine::Component {
 public:
  static MusicSelectorInGameScene* instance();

  MusicController* allLevels = nullptr;
  MusicController* finalLevel = nullptr;

  // Hooks the right controller to "startGame" and shows only its object; the level calls it
  // right before it dispatches "startGame".
  static void UpdateState();

  void Awake() override;

 private:
  static engine::Weak<MusicSelectorInGameScene> instance_;
};
