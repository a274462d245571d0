#pragma once
#include "combat/walkers/AnimalWalking.h"

class WaveAlgorithm;

// The chaser of the endless lawn: at every cell it searches the maze anew for the first step of
// a shortest way to the mower's cell, so it follows the mower as it moves. With no way (the mower
// on its own cell, or walled off) it destroys itself.
class RivalWalking : public AnimalWalking {
 public:
  WaveAlgorithm* waveAlgorithm = nullptr;

  void startAnimal() override;
  void selectNextPointAndGo() override;
  void selectLastPointAndGo() override { selectNextPointAndGo(); }
  bool monsterWalker() const override { return true; }

  void Start() override;
  void OnEnable() override;

  RivalWalking() = default;
  RivalWalking(const RivalWalking& o) : AnimalWalking(o) {}
  BM_CLONEABLE(RivalWalking)

 private:
  bool warnedNoMower_ = false;
};
