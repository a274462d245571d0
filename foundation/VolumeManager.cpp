/*
 * Reads and writes the two volume levels straight from the store and announces changes through the
 * music player and events.
 */
#include "foundation/VolumeManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/storage/Storage.h"
#include "foundation/EventManager.h"
#include "foundation/MusicPlayer.h"

const std::map<VolumeManager::TypeVolume, std::string>& VolumeManager::types() {
  static const std::map<TypeVolume, std::string> t{{TypeVolume::SOUND, VOLUME_LEVEL_SOUND},
                                                   {TypeVolume::MUSIC, VOLUME_LEVEL_MUSIC}};
  return t;
}

float VolumeManager::GetVolume(TypeVolume typeVolume) {
  const float def = typeVolume == TypeVolume::SOUND ? 1.0f : 0.8f;
  // at() throws for a type without an entry in types(), so a new volume type needs a key there.
  const float v = engine::Storage::Current().GetFloat(types().at(typeVolume), def);
  // A damaged or hand-edited level (out of 0..1, not a number) plays at the default.
  return v >= 0.0f && v <= 1.0f ? v : def;
}

void VolumeManager::SetVolume(TypeVolume typeVolume, float level) {
  // Stored before anyone is told, so a listener that calls GetVolume during the events reads the
  // new level.
  engine::Storage::Current().SetFloat(types().at(typeVolume), level);
  if (typeVolume == TypeVolume::MUSIC)
    MusicPlayer::SetVolumeLevel(level);
  else
    EventManager::DispatchEvent(CHANGE_VOLUME_LEVEL_SOUND);
  EventManager::DispatchEvent(CHANGE_VOLUME_LEVEL);
}

void VolumeManager::InitLevelVolume(engine::AudioSource* audioSource, TypeVolume typeVolume) {
  // A null source is ignored, so callers need not check for one.
  if (audioSource) audioSource->setVolume(GetVolume(typeVolume));
}
