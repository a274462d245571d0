/*
 * Keeps a monster jumping in a loop driven by its animator. startJumper starts the StartJumper
 * routine, which waits and calls jump; the animation then raises "ShakeCamera" at the landing and
 * "completeJump" at the end, and completeJump schedules the next wait. The handle jumping_ holds
 * the one pending wait, and each restart stops it first. In play the game events start and stop
 * the loop, while a decoration starts it in Awake.
 */
#include "combat/monsters/RivalBoxer.h"

#include "combat/weapons/Shockwave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Animator.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "level/flow/CameraController.h"
#include "level/flow/Game.h"
#include "level/flow/PauseGame.h"

void RivalBoxer::Awake() {
  if (animator) {
    animator->SetEventHandler("ShakeCamera", std::function<void()>([this] { ShakeCamera(); }));
    // In play or not, the next jump is scheduled only through this event, so the "Jump" animation
    // has to raise it.
    animator->SetEventHandler("completeJump", std::function<void()>([this] { completeJump(); }));
  }
  if (!usedInGame) {
    startJumper();
    return;
  }
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &RivalBoxer::startJumper});
  EventManager::AddEventListener(GameEvents::GAME_OVER, {this, &RivalBoxer::stopJumper});
}

void RivalBoxer::OnDestroy() {
  StopAllRoutines();
  // Mirrors Awake: a decoration added no listeners.
  if (!usedInGame) return;
  EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &RivalBoxer::startJumper});
  EventManager::RemoveEventListener(GameEvents::GAME_OVER, {this, &RivalBoxer::stopJumper});
}

void RivalBoxer::startJumper() {
  // No wait before the first jump. Both values are reset together, because completeJump recomputes
  // waitDelay only when the delay differs from lastTime.
  lastTime = 0;
  waitDelay = 0;
  StopRoutine(jumping_);
  jumping_ = StartRoutine(StartJumper());
}

void RivalBoxer::stopJumper() { StopAllRoutines(); }

engine::Routine RivalBoxer::StartJumper() {
  while (usedInGame && (PauseGame::Paused() || !Game::PlayState())) co_await engine::WaitForSeconds(0.1);
  // The delay begins once play is on and unpaused; time spent in the loop above does not count
  // toward it.
  co_await engine::WaitForSeconds(waitDelay);
  jump();
}

void RivalBoxer::jump() {
  if (!animator) {
    completeJump();
    return;
  }
  animator->setEnabled(true);
  animator->Play("Jump");
}

void RivalBoxer::ShakeCamera() {
  // The landing time is noted even when there is neither shake nor blast wave.
  lastLanding = engine::Time::time();
  if (shakeCamera) EventManager::DispatchEvent(GameControllers::CameraController::SHAKE);
  if (blastWave) {
    // Hidden and shown again: a blast still running starts over from the landing.
    blastWave->gameObject()->SetActive(false);
    blastWave->gameObject()->SetActive(true);
  }
}

// The jump's own length counts toward the time to the next one; a jump longer than that goes
// again at once.
void RivalBoxer::completeJump() {
  const float a = animator ? animator->currentStateLength() : 0;
  // With timeToJump 2, a jump of 0.8 s leaves a wait of 1.2 s, and one of 2.5 s gives -0.5, cut to
  // 0. Without an animator the wait is the full 2 s.
  const float delay = timeToJump - a;
  if (delay != lastTime) {
    lastTime = delay;
    waitDelay = delay > 0 ? delay : 0;
  }
  StopRoutine(jumping_);
  jumping_ = StartRoutine(StartJumper());
}
