/*
 * Creates silent, non-looping sources and plays random clips on them, setting the volume again
 * before each play.
 */
#include "level/scenery/SceneryAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/VolumeManager.h"

engine::AudioSource* SceneryAudio::AddSource(engine::GameObject& g) {
  auto* s = g.AddComponent<engine::AudioSource>();
  s->setPlayOnAwake(false);
  s->setLoop(false);
  VolumeManager::InitLevelVolume(s, VolumeManager::TypeVolume::SOUND);
  return s;
}

void SceneryAudio::PlayOneOf(engine::AudioSource* source,
                             const std::vector<std::shared_ptr<engine::AudioClip>>& clips) {
  if (!source || clips.empty()) return;
  // The size is passed as the upper end, so Range must leave that end out: three clips need
  // indices 0 to 2.
  source->setClip(clips[engine::Random::Range(0, static_cast<int>(clips.size()))]);
  VolumeManager::InitLevelVolume(source, VolumeManager::TypeVolume::SOUND);
  source->Play();
}
