/*
 * Switches a star between its earned, earlier-earned and empty pictures, with at most one of them
 * shown after each change. Calling unlockState before enable is what keeps the sparkle away.
 */
#include "ui/framework/Star.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/VolumeManager.h"
#include "ui/framework/Shown.h"

void Star::Awake() {
  audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->setPlayOnAwake(false);
  audioSource->setLoop(false);
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
}

void Star::enable() {
  SetShown(enabledGO, true);
  SetShown(disabledGO, false);
  SetShown(unlockedGO, false);
  if (audioSource) {
    audioSource->setClip(audio);
    VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
    audioSource->Play();
  }
  // A star earned before shines without the sparkle.
  if (particles) {
    // Switched off first so that a sparkle still showing starts afresh.
    particles->SetActive(false);
    particles->SetActive(!unlockBefore_);
  }
}

void Star::disable() {
  SetShown(enabledGO, false);
  SetShown(unlockedGO, false);
  SetShown(disabledGO, true);
}

void Star::unlockState() {
  // Without this picture the star keeps its state and is not marked as earned before.
  if (!unlockedGO) return;
  unlockBefore_ = true;
  SetShown(unlockedGO, true);
  SetShown(enabledGO, false);
  SetShown(disabledGO, false);
}
