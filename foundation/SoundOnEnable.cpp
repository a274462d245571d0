/*
 * Plays a clip on enable if its name still has a free slot in a count shared by all instances. A
 * one-shot sound gives the slot back after its length in real time, a looping one on disable;
 * counted_ keeps the two paths from returning it twice.
 */
#include "foundation/SoundOnEnable.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/VolumeManager.h"

std::map<std::string, int>& SoundOnEnable::NumSounds() {
  static std::map<std::string, int> counts;
  return counts;
}

void SoundOnEnable::Awake() {
  audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->setPlayOnAwake(false);
  audioSource->setLoop(loop);
}

void SoundOnEnable::OnEnable() {
  if (!audioSource) return;
  if (randomAudio) {
    // An empty list draws nothing (there is no index to draw).
    if (audios.empty()) return;
    audio = audios[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(audios.size())))];
  }
  if (!audio) return;
  const std::string& name = audio->name();
  auto& counts = NumSounds();
  if (auto it = counts.find(name); it != counts.end() && it->second >= MaxNumSound) return;
  ++counts[name];
  counted_ = true;
  // The name is kept because a later random draw may replace audio before the slot is returned.
  countedName_ = name;
  audioSource->setClip(audio);
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  audioSource->Play();
  if (!loop) wait_ = StartRoutine(CountDownAtEnd(audio->lengthSeconds()));
}

void SoundOnEnable::OnDisable() {
  // Without this, a wait left from this enable could release the slot taken by the next one.
  if (wait_) StopRoutine(wait_);
  wait_ = {};
  CountDown();
}

engine::Routine SoundOnEnable::CountDownAtEnd(double seconds) {
  co_await engine::WaitRealSeconds(seconds);
  wait_ = {};
  CountDown();
}

void SoundOnEnable::CountDown() {
  if (!counted_) return;
  counted_ = false;
  auto& counts = NumSounds();
  auto it = counts.find(countedName_);
  if (it == counts.end()) return;
  if (--it->second <= 0) counts.erase(it);
}
