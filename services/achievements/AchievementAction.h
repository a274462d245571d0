#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace AchievementsGame {

// Registers an achievement action from a scene: when it starts, or when a control or an
// animation calls registerAction.
class AchievementAction : public engine::Component {
 public:
  enum class TypeCountRegisterAction : int { one = 0, multiply = 1 };
  enum class AchievementEnum : int { none = 0, MrPresident = 1, Disaster = 2, HerosMedal = 3 };

  TypeCountRegisterAction typeRegistration = TypeCountRegisterAction::one;
  int numRegistration = 0;
  std::map<AchievementEnum, std::string> REAL_ACHIEVEMENS = {{AchievementEnum::MrPresident, "MR_PRESIDENT"},
                                                             {AchievementEnum::HerosMedal, "HEROS_MEDAL"}};
  AchievementEnum achievement = AchievementEnum::none;
  bool activeOnStart = false;

  BM_CLONEABLE(AchievementAction)

  void Start() override;
  // A kind without a key (none, Disaster) is logged and registers nothing.
  void registerAction();
  // Empty for a kind without a key.
  std::string realIdAchievement() const;
};

}  // namespace AchievementsGame
