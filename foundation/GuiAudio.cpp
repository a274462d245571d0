/*
 * Plays the interface sounds through one audio source that survives scene changes. Awake claims
 * the single instance and fills in a missing source or clips; the static calls then find that
 * instance and pass its clip to PlayClip. Before Awake has run they do nothing.
 */
#include "foundation/GuiAudio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "foundation/GameSounds.h"
#include "foundation/VolumeManager.h"

engine::Weak<GuiAudio> GuiAudio::instance_;

GuiAudio* GuiAudio::instance() { return instance_.get(); }

void GuiAudio::Awake() {
  // A second copy removes its whole object and leaves the first one's source and clips untouched.
  if (instance_) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  engine::GameObject::DontDestroyOnLoad(gameObject());
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->setPlayOnAwake(false);
  audioSource->setLoop(false);
  instance_ = this;
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  // Must come before the Get calls, which look the clips up by registered name.
  GameSounds::Register();
  if (!audioButton) audioButton = engine::SoundBank::Get(GameSounds::BUTTON);
  if (!audioLocked) audioLocked = engine::SoundBank::Get(GameSounds::LOCKED);
  if (!audioCash) audioCash = engine::SoundBank::Get(GameSounds::CASH);
  if (!audioNoMoney) audioNoMoney = engine::SoundBank::Get(GameSounds::NO_MONEY);
}

void GuiAudio::PlayClip(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!audioSource || audioSource->isPlaying()) return;
  audioSource->setClip(clip);
  // Set again before each sound, not just in Awake, so a volume changed since then can take
  // effect.
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  audioSource->Play();
}

void GuiAudio::Button() {
  if (GuiAudio* g = instance()) g->PlayClip(g->audioButton);
}
void GuiAudio::Locked() {
  if (GuiAudio* g = instance()) g->PlayClip(g->audioLocked);
}
void GuiAudio::Cash() {
  if (GuiAudio* g = instance()) g->PlayClip(g->audioCash);
}
void GuiAudio::NoMoney() {
  if (GuiAudio* g = instance()) g->PlayClip(g->audioNoMoney);
}
