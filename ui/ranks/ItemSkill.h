#pragma once
#include "engine/core/Component.h"
#include "foundation/SkillsData.h"

class Button2States;

// A cell of the skills overview: unlocked once the stored skill level reaches its own.
class ItemSkill : public engine::Component {
 public:
  BM_CLONEABLE(ItemSkill)
  Data::SkillsData::TypeSkill typeSkill = Data::SkillsData::TypeSkill::energy;
  int level = 0;
  Button2States* state = nullptr;
  void OnEnable() override;
};
