#pragma once
#include "combat/abilities/ForceFieldShell.h"

namespace Powerups {

// The one-hit force field: a red shell round the mower on "ACTIVATE_FORCE_FIELD". The first
// monster it touches takes 3 and breaks it, so does a laser, and so does the first hit that
// would cost the mower fuel. Broken, it still counts as up for 0.25 s of real time.
class ForceField : public ForceFieldShell {
 public:
  static constexpr const char* ACTIVATE = "ACTIVATE_FORCE_FIELD";
  static constexpr const char* TEMPLATE = "Powerups/ForceField";
  static constexpr float RADIUS = 0.9f;

  void ActivateForceField();
  void DestroyForceField() override;

  void Awake() override;
  void Update() override { Follow(); }
  void OnDestroy() override;

  ForceField() : ForceFieldShell(3, true) {}
  ForceField(const ForceField& o) = default;
  BM_CLONEABLE(ForceField)
};

}  // namespace Powerups
