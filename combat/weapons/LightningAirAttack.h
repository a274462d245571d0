#pragma once
#include "engine/core/Component.h"

namespace engine {
class Transform;
}
class LightningBolt;
class Shockwave;

// One lightning strike: a bolt from its start point to its end point, then a blast under the
// end point; when the blast is over the strike removes itself.
class LightningAirAttack : public engine::Component {
 public:
  float minTimeLife = 0.1f;
  float maxTimeLife = 0.5f;
  LightningBolt* lightning = nullptr;
  Shockwave* shockwave = nullptr;
  engine::Transform* startPoint = nullptr;
  engine::Transform* endPoint = nullptr;
  // Air strikes blast when the bolt's flash ends; the field sets its blasts off itself.
  bool blastAfterFlash = true;

  void StartLighing();
  void ActivateExplosion();
  void ResetPositionShockWave();
  void SetStartParent(engine::Transform* parent);
  void SetStartPosition(float x, float y, float z);
  void SetEndParent(engine::Transform* parent);
  void SetEndPosition(float x, float y, float z);
  void CompleteExplosion();

  void OnEnable() override;

 private:
  engine::Routine BlastAfterFlash(float seconds);
  bool blasted_ = false;
};
