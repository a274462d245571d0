/*
 * Puts a doze before each leg of the walk: choosing a point starts the Sleep routine, which waits,
 * calls ChoosePoint and switches to the walking look. A laugh runs beside this cycle without
 * stopping it. While laugh is set, the state methods only record goingNow, and CompleteLaugh uses
 * that to bring back the fitting look. Pause events mute the audio source and restore its volume.
 */
#include "combat/animals/BushDefector.h"

#include "combat/walkers/AnimalAnimator.h"
#include "combat/walkers/GoingUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animator.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/GameEvents.h"
#include "foundation/VolumeManager.h"
#include "level/flow/PauseGame.h"

void BushDefector::Init() {
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
  if (animator) {
    animator->setEnabled(false);
    // This event is what ends a laugh; without it laugh would stay set and the bush would go on
    // smiling.
    animator->SetEventHandler("CompleteLaugh", std::function<void()>([this] { CompleteLaugh(); }));
  }
  if (!audioB) {
    audioB = gameObject()->AddComponent<engine::AudioSource>();
    audioB->setPlayOnAwake(false);
  }
  gameObject()->setTag(GameElementsList::NOT_DESCTRUCTIBLE_DYNAMICAL_OBJECT);
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &BushDefector::StopAnimator});
  EventManager::AddEventListener(PauseGame::PAUSE, {this, &BushDefector::SoundOff});
  EventManager::AddEventListener(PauseGame::PLAY, {this, &BushDefector::SoundOn});
  stopListening_ = true;
  Show(sleepLook);
}

void BushDefector::OnDestroy() {
  AnimalWalking::OnDestroy();
  if (!stopListening_) return;
  EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &BushDefector::StopAnimator});
  EventManager::RemoveEventListener(PauseGame::PAUSE, {this, &BushDefector::SoundOff});
  EventManager::RemoveEventListener(PauseGame::PLAY, {this, &BushDefector::SoundOn});
}

// The walker's own "startGame" listener ran first and began the walk; the bush waits for its
// first leg without hopping.
void BushDefector::StopAnimator() {
  if (animalAnimator) animalAnimator->stopAnimate();
  // Removed after the first start, so that a later start event does not stop the hopping in the
  // middle of a walk.
  EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &BushDefector::StopAnimator});
}

void BushDefector::selectNextPointAndGo() {
  // An earlier doze and the walker's own movement routines are stopped first, so they cannot move
  // the bush during the new doze.
  StopAllRoutines();
  if (goingUtil) goingUtil->StopAllRoutines();
  StartRoutine(Sleep(false));
}

void BushDefector::selectLastPointAndGo() {
  StopAllRoutines();
  if (goingUtil) goingUtil->StopAllRoutines();
  StartRoutine(Sleep(true));
}

engine::Routine BushDefector::Sleep(bool backward) {
  // With firstMovingDelay 2 and timeSleep 3 the first leg starts after 5 s, later ones after 3 s.
  // The flag is cleared after the wait, so a routine stopped during it leaves the full delay to
  // the next one.
  if (firstMoving) {
    co_await engine::WaitForSeconds(firstMovingDelay);
    firstMoving = false;
  }
  SetSleepState();
  co_await engine::WaitForSeconds(timeSleep);
  // SetMovingState resets the rotation, so it comes after ChoosePoint and overrides a turn made
  // there.
  ChoosePoint(backward);
  SetMovingState();
}

void BushDefector::Show(engine::GameObject* which) {
  for (engine::GameObject* g : {sleepLook, walkLook, smileLook})
    if (g) g->SetActive(g == which);
  shown_ = which;
}

void BushDefector::SetSleepState() {
  // Recorded even during a laugh, since CompleteLaugh needs to know whether the bush is walking by
  // then.
  goingNow = false;
  if (laugh) return;
  if (audioB) audioB->Stop();
  Show(sleepLook);
  if (animalAnimator) animalAnimator->stopAnimate();
}

void BushDefector::SetMovingState() {
  transform().setEulerAngles(glm::vec3(0));
  goingNow = true;
  if (laugh) return;
  Show(walkLook);
  if (animalAnimator) animalAnimator->startAnimate();
}

void BushDefector::ToHaveAGoodLaugh() {
  // A hit during a laugh passes through here again and restarts the sound.
  laugh = true;
  if (animator) {
    animator->setEnabled(true);
    animator->SetTrigger("Laugh");
  }
  PlaySound(audioLaugh, false);
  Show(smileLook);
  if (animalAnimator) animalAnimator->stopAnimate();
}

void BushDefector::CompleteLaugh() {
  // Cleared first, because both state methods leave the look alone while it is set.
  laugh = false;
  if (goingNow)
    SetMovingState();
  else
    SetSleepState();
  if (animator) {
    animator->SetTrigger("Default");
    animator->setEnabled(false);
  }
}

void BushDefector::PlaySound(const std::shared_ptr<engine::AudioClip>& clip, bool loop) {
  if (!audioB) return;
  audioB->Stop();
  audioB->setClip(clip);
  // A clip started during a pause plays muted until SoundOn restores the volume.
  if (PauseGame::Paused())
    audioB->setVolume(0);
  else
    VolumeManager::InitLevelVolume(audioB, VolumeManager::TypeVolume::SOUND);
  audioB->setLoop(loop);
  if (clip) audioB->Play();
}

void BushDefector::SoundOff() {
  if (audioB) audioB->setVolume(0);
}

void BushDefector::SoundOn() {
  if (audioB) VolumeManager::InitLevelVolume(audioB, VolumeManager::TypeVolume::SOUND);
}
