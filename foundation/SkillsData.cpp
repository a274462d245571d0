/*
 * Turns a skill type and level into a sticker path or a label. Both public lookups go through
 * Find, which searches a table built on the first call and kept for the rest of the run, so the
 * entry pointers it hands back stay valid.
 */
#include "foundation/SkillsData.h"

#include <map>
#include <vector>

namespace Data {
namespace {
struct Entry {
  int level;
  const char* sprite;
  const char* label;
};

const std::map<SkillsData::TypeSkill, std::vector<Entry>>& Table() {
  using T = SkillsData::TypeSkill;
  static const std::map<T, std::vector<Entry>> table = {
      {T::energy,
       {{1, "GUI/ScreenSkills/StikerEnergy25", "+25%"},
        {2, "GUI/ScreenSkills/StikerEnergy50", "+50%"},
        {3, "GUI/ScreenSkills/StikerEnergy75", "+75%"},
        {4, "GUI/ScreenSkills/StikerEnergy100", "+100%"}}},
      {T::bonusReward,
       {{1, "GUI/ScreenSkills/SkillsGear1", "x2"},
        {2, "GUI/ScreenSkills/SkillsGear2", "x3"},
        {3, "GUI/ScreenSkills/SkillsGear3", "x4"},
        {4, "GUI/ScreenSkills/SkillsGear4", "x5"}}},
      {T::hp,
       {{1, "GUI/ScreenSkills/StikerHP1", "+1HP"},
        {2, "GUI/ScreenSkills/StikerHP2", "+2HP"},
        {3, "GUI/ScreenSkills/StikerHP3", "+3HP"}}},
      {T::powerups,
       {{0, "GUI/ScreenSkills/StikerpowerupEnergy", ""},
        {1, "GUI/ScreenSkills/StikerShield", ""},
        {2, "GUI/ScreenSkills/StikerExplosionWave", ""}}},
  };
  return table;
}

// Matches the stored level, not the position in the list, because the lists start at different
// numbers: hp starts at 1, so (hp, 0) gives null, while (powerups, 0) finds the energy sticker.
const Entry* Find(SkillsData::TypeSkill type, int level) {
  auto it = Table().find(type);
  if (it == Table().end()) return nullptr;
  for (const Entry& e : it->second)
    if (e.level == level) return &e;
  return nullptr;
}
}  // namespace

std::string SkillsData::GetSpritePath(TypeSkill typeSkill, int level) {
  const Entry* e = Find(typeSkill, level);
  // A null entry must be caught here, since building a string from a null pointer is undefined.
  return e ? e->sprite : "";
}

std::string SkillsData::GetLabel(TypeSkill typeSkill, int level) {
  const Entry* e = Find(typeSkill, level);
  return e ? e->label : "";
}

}  // namespace Data
