#pragma once
#include "engine/core/Component.h"

class Shockwave;

// A rocket or meteor strike: shown, it falls from on high onto its spot in half a second of
// game time and blasts there; when the blast is over it removes itself.
class RocketAirAttack : public engine::Component {
 public:
  static constexpr float HEIGHT = 8;
  static constexpr float FALL_SECONDS = 0.5f;

  Shockwave* shockwave = nullptr;
  engine::GameObject* body = nullptr;

  void ActivateExplosion();
  void CompleteExplosion();

  void OnEnable() override;

 private:
  engine::Routine Fall();
  bool blasted_ = false;
};
