#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider;
}
class Aimer;

// The bomb mode: time stands still (without a pause) and every box collider but the monsters'
// goes off until the mode is left by its toggle or by any monster's death; meanwhile an aimer
// marks each monster still standing. Outside the mode a death only resets the time scale.
class BombController : public engine::Component {
 public:
  static constexpr const char* ENABLE_MODE = "enable_mode_bomb";
  static constexpr const char* DISABLE_MODE = "disable_mode_bomb";
  static constexpr const char* DISABLE_MODE_AFTER_BOOM = "disable_mode_bomb_after_boom";

  struct ColliderState {
    engine::Weak<engine::Collider> collider;
    bool activeToBombMode = false;
  };
  std::vector<ColliderState> collidersState;

  static bool Active() { return active_; }
  void enableModeBomb();
  void disableModeBomb();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void disColliders();
  void enableColliders();
  void ShowAimers();
  void HideAimers();
  static inline bool active_ = false;
  std::vector<engine::Weak<Aimer>> aimers_;
};
