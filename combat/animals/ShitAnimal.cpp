/*
 * Swaps the dung for its shock wave on the first hostile contact, and plays its sound whenever it
 * is enabled.
 */
#include "combat/animals/ShitAnimal.h"

#include "combat/weapons/Shockwave.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "foundation/GameElementsList.h"
#include "foundation/VolumeManager.h"

namespace GEL = GameElementsList;

bool ShitAnimal::Hostile(const std::string& tag) {
  return tag == GEL::RIVAL || tag == GEL::EXPLOSION || tag == GEL::BULLET_DRONE_GUN || tag == GEL::RIVAL_GUN ||
         tag == GEL::LASER || tag == GEL::DESCTRUCTIBLE_DYNAMICAL_OBJECT;
}

// The volume is set before playback starts; a missing source or clip leaves the dung silent.
void ShitAnimal::PlaySound() {
  if (!audioSource || !audioSource->clip()) return;
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  audioSource->Play();
}

void ShitAnimal::OnTriggerEnter(engine::Collider& other) {
  if (Hostile(other.gameObject()->tag())) ActivateShockWave();
}

// Hiding the dung first makes this a one-time change: a second contact finds it inactive and
// returns. Without a shock wave the dung simply vanishes.
void ShitAnimal::ActivateShockWave() {
  if (!gameObject()->activeInHierarchy()) return;
  gameObject()->SetActive(false);
  if (!shockwave) return;
  // Out from under the dung, so hiding the dung leaves the blast.
  shockwave->transform().SetParent(transform().parent(), true);
  // Shown only after the move to the dung's parent, because under the hidden dung it would stay
  // inactive in the hierarchy.
  shockwave->gameObject()->SetActive(true);
}
