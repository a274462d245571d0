#pragma once
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "foundation/SkillsData.h"

// A skill item's name on scene objects ("item_energy_2"); nothing in the game reads it.
class ItemNewSkill : public engine::Component {
 public:
  BM_CLONEABLE(ItemNewSkill)
  Data::SkillsData::TypeSkill typeSkill = Data::SkillsData::TypeSkill::energy;
  uint8_t level = 0;
  std::string nameSkill() const;
  bool showed() const { return false; }
};
