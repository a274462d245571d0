/*
 * Speaks for an animal at random intervals: initSource makes the audio source and subscribes to
 * the start event, soundEnable then starts the Sounds routine, and that loops through wait, pick
 * and play without an end of its own. OnDestroy takes the subscription back.
 */
#include "combat/animals/AnimalSounds.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/VolumeManager.h"

void AnimalSounds::initSource() {
  audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->setPlayOnAwake(false);
  audioSource->setLoop(false);
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &AnimalSounds::soundEnable});
  listening_ = true;
}

void AnimalSounds::OnDestroy() {
  if (listening_) EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &AnimalSounds::soundEnable});
}

void AnimalSounds::soundEnable() {
  // An empty list has to stop here, because Sounds picks an index without checking.
  if (audioClips.empty() || !gameObject()->activeInHierarchy()) return;
  StopAllRoutines();  // a continue starts the game again: still one voice
  StartRoutine(Sounds());
}

engine::Routine AnimalSounds::Sounds() {
  for (;;) {
    co_await engine::WaitForSeconds(engine::Random::Range(MIN_DELAY, MAX_DELAY));
    // The integer Range leaves out its upper bound: with 3 clips the index is 0, 1 or 2.
    audioSource->setClip(audioClips[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(audioClips.size())))]);
    VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
    audioSource->Play();
  }
}
