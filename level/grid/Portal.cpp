/*
 * Moves a mower or box that enters the trigger to the exit and plays a sound. Without an exit,
 * nothing happens.
 */
#include "level/grid/Portal.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/GameElementsList.h"
#include "foundation/VolumeManager.h"
#include "level/grid/Box.h"

void Portal::Awake() {
  audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->setPlayOnAwake(false);
  if (engine::SoundBank::Has(SOUND)) audioSource->setClip(engine::SoundBank::Get(SOUND));
}

void Portal::OnTriggerEnter(engine::Collider& other) {
  if (!exitPortal) return;
  engine::GameObject& g = *other.gameObject();
  const glm::vec3 exit = exitPortal->position();
  if (g.tag() == GameElementsList::TURFER) {
    g.transform().setPosition(exit);
  } else if (g.name().starts_with("Box")) {
    // A box keeps its own height, while the mower takes all three coordinates of the exit.
    g.transform().setPosition(glm::vec3(exit.x, g.transform().position().y, exit.z));
    // Called after the move, so the slide starts from the exit cell.
    if (auto* box = g.GetComponent<Box>()) box->MoveBoxAfterPortal();
  } else {
    return;
  }
  PlaySound();
}

void Portal::PlaySound() {
  if (!audioSource) return;
  // The volume is set again before each play, so a changed setting is heard next time.
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  audioSource->Play();
}
