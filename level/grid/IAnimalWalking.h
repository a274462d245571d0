#pragma once

// What boxes and broken obstacles ask of a creature that walks its waypoints: step back to the
// previous waypoint, or stop where it is. The walker code implements it.
class IAnimalWalking {
 public:
  virtual ~IAnimalWalking() = default;
  virtual void selectLastPointAndGo() = 0;
  virtual void pause() = 0;
};
