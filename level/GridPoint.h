#pragma once
// The grid point the level grid is keyed by. The foundation's Point is used once it exists; until
// then this stand-in has the same shape.
#if __has_include("foundation/Point.h")
#include "foundation/Point.h"
#else
#include <cmath>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Transform.h"

namespace Modules {
struct Point {
  int x = 0;
  int z = 0;
  Point() = default;
  Point(int _x, int _z) : x(_x), z(_z) {}
  // Halves go to the even neighbour.
  static Point GetPoint(const glm::vec3& pos) {
    return {static_cast<int>(std::nearbyint(static_cast<double>(pos.x))),
            static_cast<int>(std::nearbyint(static_cast<double>(pos.z)))};
  }
  static Point GetPoint(const engine::Transform& tr) { return GetPoint(tr.position()); }
  std::string ToString() const { return "x=" + std::to_string(x) + "; z=" + std::to_string(z); }
  friend bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.z == b.z; }
  friend Point operator+(const Point& a, const Point& b) { return {a.x + b.x, a.z + b.z}; }
  friend Point operator-(const Point& a, const Point& b) { return {a.x - b.x, a.z - b.z}; }
};
}  // namespace Modules
#endif
