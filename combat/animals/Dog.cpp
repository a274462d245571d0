/*
 * Drives the dog through animator triggers, while the animator calls the voice methods back at
 * named events, so the sounds follow the animation. Idle loops without end but acts only while
 * activeAction is set. playIn clears that flag, and playOut sets it again after a delay.
 */
#include "combat/animals/Dog.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Animator.h"
#include "foundation/VolumeManager.h"

void Dog::Awake() {
  audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->setPlayOnAwake(false);
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  animator = GetComponent<engine::Animator>();
  if (animator) {
    animator->SetEventHandler("voiceHappy", std::function<void()>([this] { voiceHappy(); }));
    animator->SetEventHandler("voiceWoof", std::function<void()>([this] { voiceWoof(); }));
    animator->SetEventHandler("voiceIn", std::function<void()>([this] { voiceIn(); }));
    animator->SetEventHandler("voiceOut", std::function<void()>([this] { voiceOut(); }));
  }
}

void Dog::Start() { StartRoutine(Idle()); }

engine::Routine Dog::Idle() {
  for (;;) {
    co_await engine::WaitForSeconds(engine::Random::Range(MIN_TIME_TO_ACTION, MAX_TIME_TO_ACTION));
    // The timer goes on while the dog is inside; an action that falls due then is skipped.
    if (activeAction && animator) animator->SetTrigger(animActions[static_cast<size_t>(engine::Random::Range(0, 2))]);
  }
}

void Dog::playIn() {
  // Cancels a pending reactivation; otherwise a dog sent back in within 2 s of coming out would
  // begin its idle actions inside.
  StopRoutine(activate_);
  activate_ = {};
  activeAction = false;
  if (animator) {
    // An opposite trigger still waiting is cleared, so it cannot undo this one later.
    animator->ResetTrigger("out");
    animator->SetTrigger("in");
  }
}

void Dog::playOut() {
  StopRoutine(activate_);
  activate_ = StartRoutine(ActivateLater());
  if (animator) {
    animator->ResetTrigger("in");
    animator->SetTrigger("out");
  }
}

engine::Routine Dog::ActivateLater() {
  co_await engine::WaitForSeconds(TIME_TO_ACTIVATE);
  // The routine is nearly done, so its handle is dropped before a later call can try to stop it.
  activate_ = {};
  activateAction();
}

void Dog::Voice(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!clip || !audioSource) return;
  audioSource->setClip(clip);
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  audioSource->Play();
}
