#pragma once
#include "engine/core/Component.h"

namespace engine {
class GameObject;
class MeshRenderer;
}  // namespace engine
class Shockwave;

// The look of a shock wave: a translucent ring that sweeps out to the blast's reach while the
// blast is live, then thins and fades until the blast is over.
class ShockwaveRing : public engine::Component {
 public:
  float reach = 1.5f;
  engine::MeshRenderer* ring = nullptr;
  engine::MeshRenderer* glow = nullptr;

  // A hidden blast under parent: a trigger sphere of the reach tagged "Explosion", this ring as
  // its effect, and its Shockwave.
  static Shockwave* Create(engine::Transform* parent, float reach);

  void OnEnable() override;
  void Update() override;
  BM_CLONEABLE(ShockwaveRing)

 private:
  void Pose();
  float age_ = 0;
};
