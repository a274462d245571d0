#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "foundation/WaitForSecondsRealtime.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class ProgressbarStrip;

// The health bar over a damaged monster or obstacle: a green strip on dark grey standing in the
// world above its owner, turned to the camera, shown for 2 s of real time after the last hit.
class HealthIndicator : public engine::Component {
 public:
  static constexpr float WIDTH = 1.0f;
  static constexpr float HEIGHT = 0.12f;
  static constexpr float ABOVE = 1.2f;

  ProgressbarStrip* progressbarStrip = nullptr;
  bool alwaysShow = false;
  engine::Transform* fill = nullptr;  // the green strip, scaled to the strip's value

  // Builds a bar on its own object over the owner (hidden until the first hit).
  static HealthIndicator* Attach(engine::GameObject& owner, bool alwaysShow = false);

  void ShowHealth(int8_t num, int8_t total);
  // The bar back to its value at creation, shown only when it always shows.
  void ResetVisualPart();

  void Awake() override;
  void LateUpdate() override;

 private:
  engine::Routine Show(int8_t num, int8_t total);

  engine::RoutineHandle show_;
  WaitForSecondsRealtime wait2Sec_{2};
};
