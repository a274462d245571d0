#pragma once
#include "engine/core/Component.h"

namespace engine {
class AntiAliasing;
class Bloom;
}  // namespace engine

// On a camera: its edge smoothing and glow, made here and switched by the stored settings.
class MyAntialiasingController : public engine::Component {
 public:
  BM_CLONEABLE(MyAntialiasingController)

  engine::AntiAliasing* antialiasing = nullptr;
  engine::Bloom* bloomOptimized = nullptr;
  // Off: the camera never draws that effect whatever the setting says (set before the component
  // wakes), and the settings rows have nothing on it to switch.
  bool smoothing = true;
  bool glow = true;

  static MyAntialiasingController* instance();
  static void UpdateStateAntialiasing();
  // The camera's glow, for the settings row to switch.
  static engine::Bloom* CurrentBloom();

  void Awake() override;
};
