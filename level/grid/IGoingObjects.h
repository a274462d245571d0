#pragma once
#include "foundation/Point.h"

namespace engine {
class Transform;
}

// What the walker motor needs of anything that walks on the grid (grid elements, the mower).
class IGoingObjects {
 public:
  virtual ~IGoingObjects() = default;
  virtual engine::Transform* GetTransform() = 0;
  virtual bool IsFreeFunner() = 0;
  virtual Modules::Point GetPoint() = 0;
};
