/*
 * Collects the object's audio sources on enable, then applies the sound level at once and again on
 * each volume change event, until disabled.
 */
#include "foundation/AudioSourceVolumeController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "foundation/EventManager.h"
#include "foundation/VolumeManager.h"

void AudioSourceVolumeController::OnEnable() {
  // Rebuilt on each enable; a source added later is missed until the next one.
  sources.clear();
  for (engine::AudioSource* s : gameObject()->GetComponents<engine::AudioSource>()) sources.emplace_back(s);
  EventManager::AddEventListener(VolumeManager::CHANGE_VOLUME_LEVEL_SOUND,
                                 EventManager::Listener(this, &AudioSourceVolumeController::updateVolume));
  updateVolume();
}

void AudioSourceVolumeController::OnDisable() {
  EventManager::RemoveEventListener(VolumeManager::CHANGE_VOLUME_LEVEL_SOUND,
                                    EventManager::Listener(this, &AudioSourceVolumeController::updateVolume));
}

void AudioSourceVolumeController::updateVolume() {
  // The references are weak, so destroyed sources are skipped.
  for (auto& s : sources)
    if (s) VolumeManager::InitLevelVolume(s.get(), VolumeManager::TypeVolume::SOUND);
}
