/*
 * Creates its own looping audio source at Awake and keeps its volume in step with the sound
 * setting through an event listener, from Awake until the component is destroyed.
 */
#include "level/scenery/Rain.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "foundation/EventManager.h"
#include "foundation/VolumeManager.h"

void Rain::Awake() {
  audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->setPlayOnAwake(false);
  audioSource->setLoop(true);
  audioSource->setClip(engine::Resources::Load<engine::AudioClip>(CLIP));
  // Set before Play, so the loop does not start at a wrong volume.
  updateVolume();
  if (!audioSource->isPlaying()) audioSource->Play();
  EventManager::AddEventListener(VolumeManager::CHANGE_VOLUME_LEVEL_SOUND,
                                 Utils::Delegates::Callback(this, &Rain::updateVolume));
}

void Rain::OnDestroy() {
  // Must name the same event, object and method as in Awake, or the listener would outlive this
  // component.
  EventManager::RemoveEventListener(VolumeManager::CHANGE_VOLUME_LEVEL_SOUND,
                                    Utils::Delegates::Callback(this, &Rain::updateVolume));
}

void Rain::updateVolume() { VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND); }
