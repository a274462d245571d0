#include "combat/powerups/PowerupManager.h"

#include "combat/powerups/PowerupContainer.h"
#include "combat/powerups/PowerupLooks.h"
#include "combat/powerups/PowerupManagerData.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/GameSounds.h"
#include "level/grid/LevelDataController.h"

namespace Powerups {

using T = Powerup::TypePowerup;

T PowerupManager::NextPowerup() { return PowerupManagerData::GetTypePowerup(false); }

void PowerupManager::Awake() {
  GameSounds::Register();
  audioSource_ = gameObject()->AddComponent<engine::AudioSource>();
  audioSource_->setPlayOnAwake(false);
  if (auto clip = engine::SoundBank::Get(PowerupContainer::PICKUP_SOUND)) audioSource_->setClip(clip);
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &PowerupManager::ActivatePowerupManager});
  listening_ = true;
}

void PowerupManager::OnDestroy() {
  if (listening_)
    EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &PowerupManager::ActivatePowerupManager});
}

// Once a level load: a continue's second start does not begin a second schedule.
void PowerupManager::ActivatePowerupManager() {
  EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &PowerupManager::ActivatePowerupManager});
  listening_ = false;
  StartRoutine(Schedule());
}

// Game time: a pause holds the schedule and slow motion stretches it.
engine::Routine PowerupManager::Schedule() {
  uint8_t counter = 2;
  // The kind first: a level that drops nothing draws no delay from the game's random numbers.
  T kind = NextPowerup();
  float delay = kind == T::None ? 0 : PowerupManagerData::GetTimeToNextPowerup(1);
  while (delay > 0 && kind != T::None) {
    co_await engine::WaitForSeconds(delay);
    CreatePowerupContainer(kind);
    ++dropped_;
    delay = PowerupManagerData::GetTimeToNextPowerup(counter);
    kind = NextPowerup();
    ++counter;
  }
}

PowerupContainer* PowerupManager::CreatePowerupContainer(T typePowerup) {
  bool gun = false;
  for (T t : PowerupManagerData::GUNS_POWERUPS) gun = gun || t == typePowerup;
  if (!gun) return nullptr;
  // A full lawn has no cell for it: the box is skipped rather than put over whatever stands there.
  const auto cell = LevelDataController::GetRandomFreePos(true);
  if (!cell) return nullptr;
  PowerupContainer* box = PowerupLooks::BuildBox(typePowerup);
  box->transform().setPosition(glm::vec3(cell->x, 0, cell->z));
  box->audioSource = audioSource_;
  box->Init();
  return box;
}

}  // namespace Powerups
