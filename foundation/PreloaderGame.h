#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "foundation/WaitForSecondsRealtime.h"

// The one way to change scene: a request shows the preloader scene, whose label starts the
// background load of the target here, on the persistent loader, so the sequence outlives the
// preloader scene. Requests made while a load runs are ignored.
class PreloaderGame : public engine::Component {
 public:
  static inline engine::Weak<PreloaderGame> Instance;
  static inline int NumScene = 1;
  static inline bool LoadComplete = true;

  static void ShowAndLoadScene(int numScene);
  // Runs the load sequence on the instance; without one, loads the target directly.
  static void LoadSceneNow();
  // Objects free their memory as they go; this hands what the scene left behind back to the
  // system.
  static void CollectGC();

  void Awake() override;
  void OnDestroy() override;

  std::shared_ptr<engine::AsyncOperation> async;
  std::optional<WaitForSecondsRealtime> waitSec;
  std::optional<WaitForSecondsRealtime> waitSec0_1;

 private:
  engine::Routine LoadSequence();
  // Background load of the target with activation held; falls back to the home scene.
  bool BeginTargetLoad();
  bool owner_ = false;
};
