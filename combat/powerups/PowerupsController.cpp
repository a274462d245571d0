/*
 * Turns the use of a learned consumable into its effect: the wave and the blue field go out as
 * events, while the battery calls Turfer directly. Each use that goes through is then reported to
 * the statistics under the kind's name.
 */
#include "combat/powerups/PowerupsController.h"

#include "combat/powerups/PowerupEvents.h"
#include "foundation/EventManager.h"
#include "foundation/StatDevToDev.h"
#include "level/mower/Turfer.h"

namespace Powerups {

using T = PowerupsData::TypePowerup;

bool PowerupsController::Available(T typePowerup) { return PowerupsData::PowerupLearning(typePowerup); }

const char* PowerupsController::Name(T typePowerup) {
  switch (typePowerup) {
    case T::Battery: return "Battery";
    case T::BlueForceField: return "BlueForceField";
    case T::ShockWave: return "ShockWave";
  }
  return "";
}

// Keeps no count of uses, so a once-per-level limit has to be held by the caller.
bool PowerupsController::UsePowerup(T typePowerup) {
  if (!Available(typePowerup)) return false;
  switch (typePowerup) {
    case T::ShockWave: EventManager::DispatchEvent(PowerupEvents::ACTIVATE_EXPLOSION_WITH_WAVE); break;
    case T::BlueForceField: EventManager::DispatchEvent(PowerupEvents::ACTIVATE_FORCE_FIELD_BLUE); break;
    case T::Battery: Turfer::ApplyPowerupFuel(); break;
  }
  StatDevToDev::UsePowerup(Name(typePowerup));
  return true;
}

}  // namespace Powerups
