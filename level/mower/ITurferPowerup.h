#pragma once

// What the mower asks of the power-up objects it makes when it wakes (the two force fields and
// the shock wave): set them up once, whether a field protects it now, and to break one instead
// of a fuel loss. Combat implements it; without its templates the mower makes nothing.
class ITurferPowerup {
 public:
  virtual ~ITurferPowerup() = default;
  virtual void Init() {}
  virtual bool activeSelf() const { return false; }
  virtual void DestroyForceField() {}
};
