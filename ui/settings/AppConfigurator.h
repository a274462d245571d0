#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// The stored shadow mode, which picks the engine's quality level (0 with the sun's shadows, 1 with
// the blobs only), kept for the whole run. The first start stores shadows on a quarter of a second
// in, unless the phone's detection has switched them off before.
class AppConfigurator : public engine::Component {
 public:
  BM_CLONEABLE(AppConfigurator)

  enum class QualityLevel { withShadow = 0, noShadow = 1 };
  enum class ShadowMode { enable = 0, disable = 1, undifinded = 2 };

  static constexpr const char* CHANGE_QUALITY = "changeQuality";
  static constexpr const char* SHADOW_MODE = "shadowMode";

  static AppConfigurator* instance();
  // Makes the kept instance when there is none.
  static void Ensure();

  // The stored mode; a value that is no mode reads as not chosen yet.
  static int GetQualityMode();
  // Stores the mode, applies it and dispatches "changeQuality"; needs no instance.
  static void SetQualityMode(int shadowMode);
  static bool shadowEnabled();
  static void applyQualityLevel(int shadowMode);

  void Awake() override;
  void Start() override;

 private:
  engine::Routine SettleFirstMode();
};
