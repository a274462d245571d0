#include "combat/weapons/GunTrippleShot.h"

#include <algorithm>

#include "combat/weapons/ArsenalLook.h"
#include "combat/weapons/BullletDroneGun.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/GameSounds.h"
#include "foundation/VolumeManager.h"
#include "level/flow/Game.h"
#include "level/flow/PauseGame.h"
#include "level/mower/Turfer.h"

void GunTrippleShot::Awake() {
  GameSounds::Register();
  audioSource_ = gameObject()->AddComponent<engine::AudioSource>();
  audioSource_->setPlayOnAwake(false);
  if (auto clip = engine::SoundBank::Get(SHOT_SOUND)) audioSource_->setClip(clip);
  InitBullets();
}

// The pool holds a volley's bullets before the first shot.
void GunTrippleShot::InitBullets() {
  if (!exampleBullet) return;
  for (int i = 0; i < numBullets; ++i) {
    engine::GameObject* b = pool.createObject(*exampleBullet);
    if (auto* marker = b ? b->GetComponent<ObjectAddedInPool>() : nullptr) marker->destroy();
  }
}

void GunTrippleShot::Fire() {
  if (!gameObject()->activeInHierarchy() || !Game::Started || !Game::PlayState() || PauseGame::Paused()) return;
  StartRoutine(ShootingTheQueue());
}

// Each shot is due at its own time from the press, so a wait that ends a frame late does not
// push the later shots back.
engine::Routine GunTrippleShot::ShootingTheQueue() {
  const double start = engine::Time::realtimeSinceStartup();
  for (int i = 0; i < numBullets; ++i) {
    const double due = start + FIRST_DELAY + static_cast<double>(delayBetweenShots) * i;
    co_await engine::WaitRealSeconds(std::max(0.0, due - engine::Time::realtimeSinceStartup()));
    ActivateBullet();
  }
  co_await engine::WaitRealSeconds(delayBetweenShots);
}

// The heading is read at each shot: a turn between shots bends the volley.
void GunTrippleShot::ActivateBullet() {
  if (!exampleBullet) return;
  engine::GameObject* g = pool.createObject(*exampleBullet);
  auto* bullet = g ? g->GetComponent<BullletDroneGun>() : nullptr;
  if (!bullet) return;
  bullet->Activate(transform().position(), Turfer::GetVectorMoving(), speedBullets);
  PlayShot();
}

void GunTrippleShot::PlayShot() { ArsenalLook::PlayOnce(audioSource_); }
