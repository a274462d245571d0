#pragma once
#include <string>

#include <glm/vec3.hpp>

namespace engine {
class Transform;
}

namespace Modules {

// An integer cell of the level grid: world x and z rounded (halves to even), height dropped.
// Where a point may be absent, code holds a std::optional<Point>, whose == is true for two
// absent points and false for one.
class Point {
 public:
  Point() = default;
  Point(int _x, int _z) : x(_x), z(_z) {}

  static Point GetPoint(const glm::vec3& pos);
  static Point GetPoint(const engine::Transform& tr);
  static Point GetPoint(float x, float y, float z);

  // "x=3; z=12": the level grid keys its cells by this text.
  std::string ToString() const;

  friend Point operator+(const Point& a, const Point& b) { return Point(a.x + b.x, a.z + b.z); }
  friend Point operator-(const Point& a, const Point& b) { return Point(a.x - b.x, a.z - b.z); }
  friend bool operator==(const Point& a, const Point& b) { return a.x == b.x && a.z == b.z; }

  int x = 0;
  int z = 0;
};

}  // namespace Modules
