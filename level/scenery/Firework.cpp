/*
 * Plays one burst per activation: enabling the object starts the bang and a timer, and the timer
 * deactivates the object again, which tells Fireworks that this burst is free.
 */
#include "level/scenery/Firework.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/Particles.h"
#include "foundation/TimedCall.h"
#include "foundation/VolumeManager.h"

void Firework::Awake() {
  if (!emmtier) emmtier = GetComponentInChildren<engine::ParticleEmitter>(true);
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

void Firework::OnEnable() {
  // The enabling that comes with creation is not a showing, so any sparks it released are cleared
  // and no timer starts.
  if (firstLaunch) {
    firstLaunch = false;
    if (emmtier) emmtier->ClearParticles();
    gameObject()->SetActive(false);
    return;
  }
  if (audioSource) {
    VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
    audioSource->Play();
  }
  // An emitter with a longest life of 2 s is hidden after 1 s; without an emitter the wait is 1 -
  // 1 = 0.
  const float life = emmtier ? emmtier->simulation.maxEnergy : 1;
  StartRoutine(TimedCall(life - 1, Utils::Delegates::Callback(this, &Firework::disable)));
}

void Firework::disable() { gameObject()->SetActive(false); }
