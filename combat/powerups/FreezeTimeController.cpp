/*
 * Drives slow motion as a small state machine over the engine's time scale. startFreezeTime sets
 * slowedTime_; FixedUpdate then lowers the scale step by step and, at the minimum, starts the
 * NormalState routine, which counts real seconds and at the end sets boostTime_ for the climb
 * back. The command is heard only between START_GAME and GAME_OVER, but FreezeMode and the count
 * outlast a game over. FreezeMode and the time scale also outlive the object, so OnDestroy resets
 * both.
 */
#include "combat/powerups/FreezeTimeController.h"

#include <algorithm>

#include "combat/powerups/FreezeTimeGUI.h"
#include "combat/weapons/ArsenalLook.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/GameSounds.h"
#include "foundation/StateItemForPlatform.h"
#include "foundation/VolumeManager.h"
#include "level/flow/Game.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/PauseGame.h"
#include "level/flow/TimeController.h"
#include "level/input/ControlManager.h"
#include "level/mower/MoveControllerEvents.h"

namespace {
using Controls::ControlManager;
constexpr auto kCommand = ControlManager::CommandType::useFreezeTime;
}  // namespace

void FreezeTimeController::Awake() {
  GameSounds::Register();
  FreezeMode = false;
  // Reads a static and captures nothing, so the callback stays valid after this controller is
  // destroyed.
  NeighbourState::freezeTimeFreezeMode = [] { return FreezeTimeController::FreezeMode; };
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &FreezeTimeController::onStartGame});
  EventManager::AddEventListener(GameEvents::GAME_OVER, {this, &FreezeTimeController::onGameOver});
  audioSource_ = gameObject()->AddComponent<engine::AudioSource>();
  audioSource_->setPlayOnAwake(false);
  audioSource_->setLoop(false);
  VolumeManager::InitLevelVolume(audioSource_, VolumeManager::TypeVolume::SOUND);
}

void FreezeTimeController::OnDestroy() {
  EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &FreezeTimeController::onStartGame});
  EventManager::RemoveEventListener(GameEvents::GAME_OVER, {this, &FreezeTimeController::onGameOver});
  deactivateUsing();
  FreezeMode = false;
  normalTimeMode();
}

// A level that ended in slow motion keeps its count: when play starts again (a continue) the
// world ramps back down, so the seconds left are counted slow and a pause resumes where it was.
void FreezeTimeController::onStartGame() {
  activeUsingListener();
  if (FreezeMode) {
    slowedTime_ = true;
    boostTime_ = false;
  }
}

void FreezeTimeController::onGameOver() {
  deactivateUsing();
  normalTimeMode();
}

void FreezeTimeController::activeUsingListener() {
  // START_GAME can come again on a continue; a second listener could make one press add its time
  // twice.
  if (listening_) return;
  ControlManager::AddListener(kCommand, {this, &FreezeTimeController::startFreezeTime});
  listening_ = true;
}

void FreezeTimeController::deactivateUsing() {
  if (!listening_) return;
  ControlManager::RemoveListener(kCommand, {this, &FreezeTimeController::startFreezeTime});
  listening_ = false;
}

void FreezeTimeController::setTimeScale(float timeScale) {
  // The cap keeps a caller or a last step of the climb from running the world faster than normal.
  engine::Time::setTimeScale(std::min(timeScale, StateItemForPlatform::TIME_SCALE));
}

void FreezeTimeController::normalTimeMode() { setTimeScale(StateItemForPlatform::TIME_SCALE); }

void FreezeTimeController::startFreezeTime() {
  if (!Game::Started || !Game::PlayState() || PauseGame::Paused()) return;
  if (FreezeMode) {
    // A use with 4 seconds left makes 14; a count already at -1 is raised to 0 first, so the use
    // still adds the full 10.
    curTimeToNormalState_ = std::max(curTimeToNormalState_, 0) + TIME_FREEZE;
    updateAll(curTimeToNormalState_);
  } else {
    // Also reached while the scale is climbing back, as FreezeMode is already off then: the count
    // starts fresh and the flags below turn the climb around.
    curTimeToNormalState_ = TIME_FREEZE;
    FreezeMode = true;
  }
  // Set even at the minimum scale: the next step is clamped to 0.1 again and restarts the count
  // routine, so the second under way begins anew.
  slowedTime_ = true;
  boostTime_ = false;
  showAll(true);
  play(ENABLE_SOUND);
}

void FreezeTimeController::FixedUpdate() {
  // While the scale is 0 or the level is not in play the ramp takes no step, and its flags stay
  // set for later.
  if (engine::Time::timeScale() <= 0 || !Game::PlayState()) return;
  if (slowedTime_) {
    boostTime_ = false;
    // Steps from the engine's current scale, so a use in mid-climb goes down from there: 0.5
    // becomes 0.48.
    timeScale_ = engine::Time::timeScale() - STEP_TIME_SCALE;
    if (timeScale_ <= MIN_TIME_SCALE) {
      timeScale_ = MIN_TIME_SCALE;
      slowedTime_ = false;
    }
    setTimeScale(timeScale_);
    EventManager::DispatchEvent(MoveControllerEvents::UPDATE_VELOCITY);
    // The exact comparison works because the clamp above assigned this very constant.
    if (timeScale_ == MIN_TIME_SCALE) {
      // An earlier count may still be running after a continue or a further use; two routines
      // would each take seconds off.
      StopRoutine(normalState_);
      normalState_ = StartRoutine(NormalState());
    }
  } else if (boostTime_) {
    timeScale_ = engine::Time::timeScale() + STEP_TIME_SCALE;
    // Float steps fall a hair short of 1 after forty-five: the climb takes 46, as the fall does.
    if (timeScale_ >= StateItemForPlatform::TIME_SCALE) {
      timeScale_ = StateItemForPlatform::TIME_SCALE;
      boostTime_ = false;
    }
    setTimeScale(timeScale_);
    EventManager::DispatchEvent(MoveControllerEvents::UPDATE_VELOCITY);
  }
}

// Real seconds: the labels read 10 down to 0, one each; a second that ends during a pause or
// after the level ended counts for nothing.
engine::Routine FreezeTimeController::NormalState() {
  for (;;) {
    // Below zero, not at zero: 0 is shown for a second of its own, so a fresh count of 10 takes
    // eleven waits.
    if (curTimeToNormalState_ < 0) {
      showAll(false);
      boostTime_ = true;
      FreezeMode = false;
      play(DISABLE_SOUND);
      normalState_ = {};
      co_return;
    }
    if (Game::PlayState()) {
      updateAll(curTimeToNormalState_);
      co_await engine::WaitRealSeconds(1);
      if (engine::Time::timeScale() > 0 && Game::PlayState()) {
        // The weak reference may have lost its timer; the count goes on without it.
        if (TimeController* t = timeController.get()) t->addSeconds(1);
        --curTimeToNormalState_;
      }
    } else {
      // Out of play the count is kept, and the routine looks again every half second until play
      // resumes.
      co_await engine::WaitRealSeconds(0.5);
    }
  }
}

void FreezeTimeController::showAll(bool shown) {
  for (FreezeTimeGUI* g : freezeTimeGUI) {
    if (!g) continue;
    if (shown)
      g->show();
    else
      g->hide();
  }
}

void FreezeTimeController::updateAll(int seconds) {
  for (FreezeTimeGUI* g : freezeTimeGUI)
    if (g) g->updateInfo(seconds);
}

void FreezeTimeController::play(const char* clip) { ArsenalLook::PlayOnce(audioSource_, clip); }
