#pragma once
#include <glm/vec3.hpp>

namespace Utils {

// Distances on the ground plane: heights never count.
class Mathem {
 public:
  static float GetDistanceOneSystem(float x1, float x2);
  static float GetDistance(float x1, float z1, float x2, float z2);
  static float GetDistance(const glm::vec3& p1, const glm::vec3& p2);
};

}  // namespace Utils
