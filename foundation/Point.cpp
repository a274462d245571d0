/*
 * Maps world positions to grid cells; the overloads all end in the one taking three floats.
 */
#include "foundation/Point.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace Modules {
namespace {
// Halfway values go to the even neighbour, whatever the floating-point mode is.
int RoundHalfEven(double v) {
  // Floor keeps the fraction between 0 and 1 for negatives too: -1.5 gives -2 and 0.5, and -2 is
  // even, so it stays. 2.5 gives 2 and 3.5 gives 4.
  const double down = std::floor(v);
  const double frac = v - down;
  if (frac < 0.5) return static_cast<int>(down);
  if (frac > 0.5) return static_cast<int>(down) + 1;
  return std::fmod(down, 2.0) == 0.0 ? static_cast<int>(down) : static_cast<int>(down) + 1;
}
}  // namespace

Point Point::GetPoint(const glm::vec3& pos) { return GetPoint(pos.x, pos.y, pos.z); }
Point Point::GetPoint(const engine::Transform& tr) { return GetPoint(tr.position()); }
Point Point::GetPoint(float x, float /*y*/, float z) {
  return Point(RoundHalfEven(static_cast<double>(x)), RoundHalfEven(static_cast<double>(z)));
}

std::string Point::ToString() const { return "x=" + std::to_string(x) + "; z=" + std::to_string(z); }

}  // namespace Modules
