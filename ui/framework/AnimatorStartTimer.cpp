/*
 * Switches an animator off on waking and on again a set real time after the game-start event.
 * listening_ makes the event count once: the first one drops the subscription and starts the wait,
 * and OnDestroy then has nothing left to remove.
 */
#include "ui/framework/AnimatorStartTimer.h"

#include "engine/render/Animator.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"

void AnimatorStartTimer::Awake() {
  if (animator) animator->setEnabled(false);
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &AnimatorStartTimer::StartTimer});
  listening_ = true;
}

void AnimatorStartTimer::OnDestroy() {
  if (listening_) EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &AnimatorStartTimer::StartTimer});
  listening_ = false;
}

void AnimatorStartTimer::StartTimer() {
  // StartTimer is public, so this also makes a direct call before Awake or after the first start
  // do nothing.
  if (!listening_) return;
  listening_ = false;
  EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &AnimatorStartTimer::StartTimer});
  StartRoutine(EnableLater(delay));
}

engine::Routine AnimatorStartTimer::EnableLater(double seconds) {
  co_await engine::WaitRealSeconds(seconds);
  if (animator) animator->setEnabled(true);
}
