/*
 * Decides whether a bullet ignores an object, by exact tag first and then by name.
 */
#include "combat/weapons/GunData.h"

namespace Data {

bool GunData::SkipObjectCollide(std::string_view objTag, std::string_view objName) {
  static constexpr std::string_view kTags[] = {"Ground", "Turfer", "Grass", "Free",  "Resource", "Powerup", "Coin",
                                               "Animal", "Water",  "Mud",   "Sand",  "Ivy",      "ForceFieldTurfer"};
  for (std::string_view t : kTags)
    if (objTag == t) return true;
  if (objName == "Ground") return true;
  auto has = [&](std::string_view part) { return objName.find(part) != std::string_view::npos; };
  for (std::string_view part : {"Coin", "Bird", "Energy", "ButtonActivate"})
    if (has(part)) return true;
  // Matches parts of the name, case included: "Cat_2" is flown through, while "RobotCat" is not,
  // unless a test above has already matched.
  return has("Cat") && !has("Robot");
}

}  // namespace Data
