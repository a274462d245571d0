/*
 * Measures distances from x and z, so (0, 9, 0) and (3, 1, 4) are 5 apart whatever their heights.
 */
#include "foundation/Mathem.h"

#include <cmath>

namespace Utils {

float Mathem::GetDistanceOneSystem(float x1, float x2) { return std::fabs(x1 - x2); }

float Mathem::GetDistance(float x1, float z1, float x2, float z2) {
  const float dx = x2 - x1;
  const float dz = z2 - z1;
  return std::sqrt(dx * dx + dz * dz);
}

float Mathem::GetDistance(const glm::vec3& p1, const glm::vec3& p2) { return GetDistance(p1.x, p1.z, p2.x, p2.z); }

}  // namespace Utils
