/*
 * Plays the mower's sounds in two ways: the cut sound restarts one lasting source, while the
 * others each get a temporary source that a routine later destroys. Clips arrive in the
 * background: LoadClips queues requests, and Update moves each finished clip into its field. Until
 * then, playing that sound does nothing.
 */
#include "level/mower/AudioController.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "foundation/VolumeManager.h"

namespace Turfers::Controllers {

void AudioController::Awake() {
  audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->setPlayOnAwake(false);
  audioSource->setLoop(false);
}

void AudioController::LoadClips(const char* grass, const char* driftwood, const char* stone, const char* fullTank,
                                const char* low) {
  const std::pair<const char*, std::shared_ptr<engine::AudioClip>*> wanted[] = {{grass, &grassSound},
                                                                                {driftwood, &driftwoodSound},
                                                                                {stone, &stoneSound},
                                                                                {fullTank, &fullTankSound},
                                                                                {low, &fuelLow}};
  // A null name or one the sound bank doesn't have is skipped, and its field stays as it was.
  for (const auto& [name, slot] : wanted)
    if (name && engine::SoundBank::Has(name)) pending_.push_back({engine::SoundBank::GetAsync(name), slot});
}

void AudioController::Update() {
  for (size_t i = 0; i < pending_.size();) {
    // The index moves on only past a clip still loading; after an erase the next entry has slid
    // into place i.
    if (!pending_[i].request->isDone()) {
      ++i;
      continue;
    }
    *pending_[i].slot = pending_[i].request->clip();
    pending_.erase(pending_.begin() + static_cast<long>(i));
  }
}

void AudioController::playClip(const std::shared_ptr<engine::AudioClip>& clip) {
  // Returns before the count, so clipsPlayed leaves out sounds asked for before their clip was
  // ready.
  if (!clip || !audioSource) return;
  ++clipsPlayed;
  audioSource->setClip(clip);
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  audioSource->Play();
  audioSource->setTime(0.5f);
}

void AudioController::playUp(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip) return;
  ++clipsPlayed;
  auto* source = gameObject()->AddComponent<engine::AudioSource>();
  source->setPlayOnAwake(false);
  source->setLoop(false);
  source->setClip(clip);
  VolumeManager::InitLevelVolume(source, VolumeManager::TypeVolume::SOUND);
  source->Play();
  StartRoutine(RemoveAfter(source, clip->length()));
}

// Holds the source weakly because it may be destroyed during the wait, for instance along with its
// object; get() then gives null and nothing is left to remove.
engine::Routine AudioController::RemoveAfter(engine::Weak<engine::AudioSource> source, float seconds) {
  co_await engine::WaitForSeconds(seconds);
  if (engine::AudioSource* s = source.get()) engine::GameObject::Destroy(s);
}

}  // namespace Turfers::Controllers
