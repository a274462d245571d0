#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class LightningAirAttack;

// The electric field ability: a blue dome over a 6 x 6 square round the mower and its bolts from
// the mower to one spot in each row and column of that square; gone 10 real seconds later.
class ElectricityField : public engine::Component {
 public:
  static constexpr float SIDE = 6;
  static constexpr float LIFE = 10;  // real seconds
  static constexpr int NUM_LIGHTNINGS = 4;

  std::vector<engine::Weak<LightningAirAttack>> lightnings;

  // The grid's band centres along one side: -3 + (6 / n) (i + 0.5).
  static std::vector<float> Offsets(int n);

  void Activate();
  void Awake() override;

  // A hidden field at the scene's root.
  static ElectricityField* Build();

 private:
  engine::Routine Live();
  bool activated_ = false;
};
