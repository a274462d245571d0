#pragma once

// What boxes ask of a monster that runs into them: turn back to the point it came from. The
// monster code implements it; the level plays without it.
class IRival {
 public:
  virtual ~IRival() = default;
  virtual void goToLastPoint() = 0;
};
