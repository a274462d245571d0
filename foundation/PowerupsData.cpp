/*
 * Reads and upgrades one stored skill level through a shared SkillLevel built on the power-up key
 * and level table, while GetName is a plain lookup.
 */
#include "foundation/PowerupsData.h"

#include "foundation/SkillLevel.h"

namespace Powerups {
namespace {
const Data::SkillLevel kSkill{PowerupsData::LEVEL_POWERUPS, -1, PowerupsData::NUM_LEVEL_TO_UPGRADE, 0};
}

int PowerupsData::CurrentLevel() { return kSkill.Current(); }
bool PowerupsData::UpgradeAfterLevelComplete(int level) { return kSkill.UpgradeAfterLevelComplete(level); }
bool PowerupsData::UpgradeToLevel(int level) { return kSkill.UpgradeToLevel(level); }

std::string PowerupsData::GetName(TypePowerup typePowerup) {
  switch (typePowerup) {
    case TypePowerup::Battery: return "POWERUP_Battery";
    case TypePowerup::BlueForceField: return "POWERUP_BlueForceField";
    case TypePowerup::ShockWave: return "POWERUP_ShockWave";
  }
  // Reached only by a value cast from outside the enum.
  return "POWERUP_";
}

}  // namespace Powerups
