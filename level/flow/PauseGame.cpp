/*
 * Stops and restarts game time for the whole level and tells listeners through the PAUSE and PLAY
 * events. The static calls need a living PauseGame and otherwise leave the time scale alone.
 */
#include "level/flow/PauseGame.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/EventManager.h"
#include "foundation/StateItemForPlatform.h"
#include "level/flow/Game.h"
#include "level/flow/NeighbourState.h"

namespace {
constexpr float kSlowMotionTimeScale = 0.1f;
}  // namespace

void PauseGame::Awake() { root_ = this; }

void PauseGame::OnDestroy() {
  if (root_.get() == this) root_.reset();
  // Leaving from the pause screen does not go through Play, so the static flag would otherwise
  // stay set for the next level.
  paused_ = false;
}

void PauseGame::Pause() {
  PauseGame* p = root();
  if (!p) return;
  engine::Time::setTimeScale(0);
  // The screen is shown before Paused() turns true and before PAUSE goes out, so PAUSE listeners
  // find it already up.
  if (p->showPause) p->showPause();
  paused_ = true;
  EventManager::DispatchEvent(PAUSE);
}

void PauseGame::Play() {
  if (!root()) {
    engine::Log::Info("WOOOW!!! Add PauseGame on Screen");
    return;
  }
  // Setting the scale also sets the physics step to 0.02 s times it.
  engine::Time::setTimeScale(NeighbourState::FreezeMode() ? kSlowMotionTimeScale : StateItemForPlatform::TIME_SCALE);
  paused_ = false;
  EventManager::DispatchEvent(PLAY);
}

// Before the level has started PlayState is not asked, so pausing is allowed then too.
void PauseGame::pause() {
  if (paused_) return;
  if (Game::Started && !Game::PlayState()) return;  // the level is over
  Pause();
}
