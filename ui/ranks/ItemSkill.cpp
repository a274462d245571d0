/*
 * Picks a skill cell's two-state look whenever it is enabled, by asking the data class for its
 * skill type whether the cell's level is complete.
 */
#include "ui/ranks/ItemSkill.h"

#include "foundation/BonusRewardData.h"
#include "foundation/FuelData.h"
#include "foundation/PowerupsData.h"
#include "ui/framework/Button2States.h"

void ItemSkill::OnEnable() {
  if (!state) return;
  using T = Data::SkillsData::TypeSkill;
  switch (typeSkill) {
    // The state is negated: true means the level is not reached yet.
    case T::energy: state->SetState(!Data::FuelData::ThisLevelComplete(level)); break;
    case T::bonusReward: state->SetState(!Data::BonusRewardData::ThisLevelComplete(level)); break;
    case T::powerups: state->SetState(!Powerups::PowerupsData::ThisLevelComplete(level)); break;
    // There is no level check for hp, so its cell keeps the state it had.
    case T::hp: break;
  }
}
