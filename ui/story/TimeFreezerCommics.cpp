/*
 * Lowers the global time scale for a while and then raises it again. OnEnable starts a wait in
 * game time, after which EnableSlowMo sets the flag, plays a sound and starts a second routine
 * that clears the flag after a real-time wait. FixedUpdate does the gliding, one step per call,
 * toward the end that the flag selects. The scale is shared by the whole game, so OnDestroy resets
 * it in case the object goes while time is slowed.
 */
#include "ui/story/TimeFreezerCommics.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/GameSounds.h"
#include "foundation/StateItemForPlatform.h"
#include "foundation/VolumeManager.h"

void TimeFreezerCommics::OnEnable() { StartRoutine(Later(this)); }

engine::Routine TimeFreezerCommics::Later(TimeFreezerCommics* self) {
  co_await engine::WaitForSeconds(self->delayToEnable);
  self->EnableSlowMo();
}

void TimeFreezerCommics::PlayClip(const char* name) {
  engine::AudioSource* a = audioSource.get();
  if (!a) return;
  GameSounds::Register();
  a->setClip(engine::SoundBank::Get(name));
  VolumeManager::InitLevelVolume(a, VolumeManager::TypeVolume::SOUND);
  a->Play();
}

void TimeFreezerCommics::EnableSlowMo() {
  // A source assigned beforehand is kept with its own settings; one is made only when there is
  // none.
  if (!audioSource) {
    auto* a = gameObject()->AddComponent<engine::AudioSource>();
    a->setPlayOnAwake(false);
    a->setLoop(false);
    audioSource = a;
  }
  enableSlowMo = true;
  PlayClip("slowMoEnable");
  StartRoutine(disableSlowMo(this));
}

engine::Routine TimeFreezerCommics::disableSlowMo(TimeFreezerCommics* self) {
  // A game-time wait would be stretched by the slow motion itself: at a scale of 0.1, 10 game
  // seconds last 100 real ones.
  co_await engine::WaitRealSeconds(self->timeFreeze);
  self->enableSlowMo = false;
  self->PlayClip("slowMoDisable");
}

void TimeFreezerCommics::FixedUpdate() {
  // At 0.02 a call, the way from 1.0 down to 0.1 takes about 45 calls.
  const float scale = engine::Time::timeScale();
  const float normal = StateItemForPlatform::TIME_SCALE;
  // Small float steps would miss 0.1 and 1.0 by a hair: the last step lands on them.
  if (enableSlowMo && scale > MIN_TIME_SCALE + 1e-4f)
    setTimeScale(scale - STEP_TIME_SCALE);
  else if (!enableSlowMo && std::fabs(scale - normal) > 1e-4f)
    setTimeScale(scale + STEP_TIME_SCALE);
}

void TimeFreezerCommics::OnDestroy() { setTimeScale(1); }

// Requests beyond either end are cut to it: a step down from 0.11 asks for 0.09 and gets 0.1.
void TimeFreezerCommics::setTimeScale(float timeScale) {
  // The physics step follows the scale, so steps keep coming every 0.02 s of real time.
  const float v = std::clamp(timeScale, MIN_TIME_SCALE, StateItemForPlatform::TIME_SCALE);
  engine::Time::setTimeScale(std::fabs(v - StateItemForPlatform::TIME_SCALE) < 1e-4f ? StateItemForPlatform::TIME_SCALE
                                                                                      : v);
}
