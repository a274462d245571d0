#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/Delegates.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

// The blast area of an explosion: each time its object is shown, its trigger is live for 1.5 s
// of game time and its effect shows for 2.5 s more; then the owner's callback runs. What the
// blast does is up to whatever meets the trigger. Hiding the object stops a running blast.
class Shockwave : public engine::Component {
 public:
  static constexpr float LIVE_SECONDS = 1.5f;
  static constexpr float FADE_SECONDS = 2.5f;

  static constexpr const char* FX_NAME = "ShockwaveFX";

  // When unset at creation: the child named FX_NAME and the object's own collider.
  engine::Weak<engine::GameObject> shockwaveFX;
  engine::Weak<engine::Collider> collider;
  bool ShakeCamera = false;
  bool activeShockwave = false;

  // Replaces the callback run once at the end of each blast.
  void AddListenerComplete(Utils::Delegates::Callback callback) { completeListeners = std::move(callback); }

  void Awake() override;
  void OnEnable() override;

  Shockwave() = default;
  // A copy finds its own effect and collider, and has no callback.
  Shockwave(const Shockwave& o) : engine::Component(o), ShakeCamera(o.ShakeCamera) {}
  BM_CLONEABLE(Shockwave)

 private:
  engine::Routine Blast();
  Utils::Delegates::Callback completeListeners;
};
