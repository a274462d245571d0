/*
 * Works out from the current level, the store and the random numbers how many boxes drop, when,
 * and of which kind. PowerupManager's schedule asks for a kind and a delay before each box, and
 * ends on None or on a delay of 0, which is how the limit takes effect.
 */
#include "combat/powerups/PowerupManagerData.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/storage/Storage.h"
#include "foundation/LevelManager.h"

namespace Powerups {

using T = Powerup::TypePowerup;

uint8_t PowerupManagerData::MaximumCount(const std::string& set, int level) {
  if (set == LevelManager::NORMAL_TYPE) {
    if (level >= 1 && level <= 6) return 1;
    if (level >= 7 && level <= 9) return 2;
  }
  if (set == "Terminator" && level == 1) return 1;
  return DEFAULT_NUM_POWERUPS;
}

uint8_t PowerupManagerData::MaximumCount() {
  return MaximumCount(LevelManager::CurrentType(), LevelManager::CurrentLevel());
}

// With a limit of 2, boxes 1, 2 and 3 give a random 30 to 120, then 180, then 0.
float PowerupManagerData::GetTimeToNextPowerup(uint8_t numPowerup) {
  if (numPowerup > MaximumCount()) return 0;
  if (numPowerup == 1) return engine::Random::Range(30.0f, 120.0f);
  return 180;
}

T PowerupManagerData::GetTypePowerup(bool) {
  const bool allOpen = std::all_of(GUNS_POWERUPS.begin(), GUNS_POWERUPS.end(), TypePowerupIsOpened);
  if (LevelManager::CurrentType() == LevelManager::NORMAL_TYPE && LevelManager::CurrentLevel() >= 16 && !allOpen) {
    // This call also writes to the store, so the next one finds all kinds open and draws at
    // random.
    for (T t : GUNS_POWERUPS) OpenTypePowerup(t);
    return T::GunThreeShort;
  }
  // GunNormal's flag alone decides here; the draw below is over all five kinds.
  if (!TypePowerupIsOpened(T::GunNormal)) return T::None;
  return GUNS_POWERUPS[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(GUNS_POWERUPS.size())))];
}

// Read from the store each time: a progress reset closes them again, as it should.
void PowerupManagerData::OpenTypePowerup(T typePowerup) {
  if (TypePowerupIsOpened(typePowerup)) return;
  engine::Storage::Current().SetInt(std::string(OPEN_KEY) + Powerup::Name(typePowerup), 1);
}

bool PowerupManagerData::TypePowerupIsOpened(T typePowerup) {
  return engine::Storage::Current().GetInt(std::string(OPEN_KEY) + Powerup::Name(typePowerup), 0) > 0;
}

}  // namespace Powerups
