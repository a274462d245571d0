#pragma once
#include <cstdint>

// What the level asks of a monster: boxes turn it back to the point it came from, and the mower
// rams it (a boss costs more). The monster code implements it; the level plays without it.
class IRival {
 public:
  virtual ~IRival() = default;
  virtual void goToLastPoint() = 0;
  virtual void Damage(int8_t damage, bool fromGunRival) = 0;
  virtual bool isBoss() const = 0;
};
