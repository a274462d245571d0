/*
 * Joins a skill type's name and level into an object name.
 */
#include "ui/ranks/ItemNewSkill.h"

std::string ItemNewSkill::nameSkill() const {
  // Indexed by the enum's numeric value, so the order must match TypeSkill.
  static const char* const kNames[] = {"energy", "bonusReward", "hp", "powerups"};
  return std::string("item_") + kNames[static_cast<int>(typeSkill)] + "_" + std::to_string(level);
}
