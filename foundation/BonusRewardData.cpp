/*
 * Hands the skill's level and upgrades to one shared SkillLevel, and works out coins per star from
 * the level number alone.
 */
#include "foundation/BonusRewardData.h"

#include "foundation/SkillLevel.h"

namespace Data {
namespace {
const SkillLevel kSkill{BonusRewardData::LEVEL_BONUS_REWARD, 0, BonusRewardData::NUM_LEVEL_TO_UPGRADE, 1};
}

int BonusRewardData::CurrentLevel() { return kSkill.Current(); }
bool BonusRewardData::UpgradeAfterLevelComplete(int level) { return kSkill.UpgradeAfterLevelComplete(level); }
bool BonusRewardData::UpgradeToLevel(int level) { return kSkill.UpgradeToLevel(level); }

int BonusRewardData::GetRewardStar(std::string_view, int level) {
  int coins = 5;
  // Thresholds ascend, so the last one reached wins: level 50 passes 25 and 48 and gets 15.
  for (int i = 1; i <= MAXIMAL_LEVEL; ++i)
    if (level >= NUM_LEVEL_TO_UPGRADE[i]) coins = 5 * (i + 1);
  return coins;
}

}  // namespace Data
