#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

// The pause switch of the level scene: time stands still between Pause and Play.
class PauseGame : public engine::Component {
 public:
  static inline const std::string PAUSE = "PAUSE_DISPATCH";
  static inline const std::string PLAY = "PAUSE_CANCEL_DISPATCH";

  static bool Paused() { return paused_; }
  static PauseGame* root() { return root_.get(); }

  static void Pause();
  static void Play();
  // The pause button.
  void pause();

  // Shows the pause screen (set by the scene's pause screen).
  engine::Delegate<void()> showPause;

  void Awake() override;
  void OnDestroy() override;

 private:
  friend struct LevelTestAccess;
  static inline engine::Weak<PauseGame> root_;
  static inline bool paused_ = false;
};
