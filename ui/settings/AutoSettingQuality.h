#pragma once
#include <functional>

#include "engine/core/Component.h"

// The one-time detection on a phone or tablet: the camera effects go off, and shadows too on an
// Android system older than level 24 or with less than 3000 MB of memory. Elsewhere, or once
// done, it removes itself.
class AutoSettingQuality : public engine::Component {
 public:
  BM_CLONEABLE(AutoSettingQuality)

  static constexpr const char* AUTO_DETECTED = "AutoDetectedQuality";
  static constexpr int kMinApiLevel = 24;
  static constexpr int kMinMemoryMb = 3000;

  // The Android system level (below 0 where there is none to read, as on iOS) and the
  // device's memory in MB; tests put their own in place. The memory reader may throw.
  static inline std::function<int()> ApiLevel;
  static inline std::function<int()> MemoryMb;

  void Awake() override;
  void Start() override;

 private:
  void Detect();
};
