#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

// The preloader scene's percentage label; starting it starts the load of the target scene.
class PreloaderGUI : public engine::Component {
 public:
  static inline engine::Weak<PreloaderGUI> Instance;

  engine::Weak<engine::Text> labelProgress;
  bool loadScene = false;

  // progress x 100, rounded half to even, then "%": 0.5 shows "50%".
  static void SetProgress(float progress);
  // Loads the preloader scene without the loader's guard.
  static void Show();

  void Awake() override { Instance = this; }
  void Start() override;
};
