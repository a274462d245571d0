/*
 * Passes the fuel skill's level queries and upgrades to one shared SkillLevel, built from the key
 * and thresholds in FuelData.
 */
#include "foundation/FuelData.h"

#include "foundation/SkillLevel.h"

namespace Data {
namespace {
const SkillLevel kSkill{FuelData::LEVEL_FUEL, 0, FuelData::NUM_LEVEL_TO_UPGRADE, 1};
}

int FuelData::CurrentLevel() { return kSkill.Current(); }
bool FuelData::UpgradeAfterLevelComplete(int level) { return kSkill.UpgradeAfterLevelComplete(level); }
bool FuelData::UpgradeToLevel(int level) { return kSkill.UpgradeToLevel(level); }

}  // namespace Data
