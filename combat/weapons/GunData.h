#pragma once
#include <string_view>

namespace Data {

// What bullets fly through: ground, grass, free cells, pickups, water, mud, sand, ivy, animals,
// the mower's force fields, and objects known by name (coins, birds, cans, buttons, cats).
class GunData {
 public:
  static bool SkipObjectCollide(std::string_view objTag, std::string_view objName);
};

}  // namespace Data
