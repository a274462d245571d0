#include "ui/framework/Star.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/VolumeManager.h"

namespace {
void Show(engine::GameObject* g, bool on) {
  if (g) g->SetActive(on);
}
}  // namespace

void Star::Awake() {
  audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->setPlayOnAwake(false);
  audioSource->setLoop(false);
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
}

void Star::enable() {
  Show(enabledGO, true);
  Show(disabledGO, false);
  Show(unlockedGO, false);
  if (audioSource) {
    audioSource->setClip(audio);
    VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
    audioSource->Play();
  }
  // A star earned before shines without the sparkle.
  if (particles) {
    particles->SetActive(false);
    particles->SetActive(!unlockBefore_);
  }
}

void Star::disable() {
  Show(enabledGO, false);
  Show(unlockedGO, false);
  Show(disabledGO, true);
}

void Star::unlockState() {
  if (!unlockedGO) return;
  unlockBefore_ = true;
  Show(unlockedGO, true);
  Show(enabledGO, false);
  Show(disabledGO, false);
}
