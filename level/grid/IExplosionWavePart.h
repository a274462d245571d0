#pragma once
#include "foundation/Point.h"

// One segment of an explosion wave as a box meets it: the cell step, away from the blast, that
// the box is shoved by. The explosion code implements it.
class IExplosionWavePart {
 public:
  virtual ~IExplosionWavePart() = default;
  virtual Modules::Point GetVectorImpulse() = 0;
};
