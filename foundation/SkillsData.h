#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/resources/Resources.h"

namespace Data {

// Stickers and labels of the new-skill window, by skill type and level.
class SkillsData : public engine::Component {
 public:
  enum class TypeSkill : int { energy = 0, bonusReward = 1, hp = 2, powerups = 3 };

  // Empty for a type and level pair outside the tables.
  static std::string GetSpritePath(TypeSkill typeSkill, int level);
  static std::string GetLabel(TypeSkill typeSkill, int level);
  // The sticker as the picture type the interface registers at the sticker paths.
  template <class Sprite>
  static std::shared_ptr<Sprite> GetSprite(TypeSkill typeSkill, int level) {
    std::string path = GetSpritePath(typeSkill, level);
    if (path.empty()) return nullptr;
    return engine::Resources::Load<Sprite>(path);
  }
  static void Init() {}
};

}  // namespace Data
