#pragma once
#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

// Per-level settings on the root of each level layout: camera limits, night, box fails.
class LevelSetting : public engine::Component {
 public:
  BM_CLONEABLE(LevelSetting)
  static constexpr char HIDE_LEVEL[] = "HIDE_LEVEL_GAMEOBJECT";

  float minXBorder = -6.8f;
  float maxXBorder = 7.2f;
  float minZBorder = -5.8f;
  float maxZBorder = -5.8f;
  bool isNight = false;
  uint8_t numFailsBoxes = 0;

  static LevelSetting* root();
  // The camera limits; without settings logs "Add Level Settings!" and leaves them unchanged.
  static void GetBorders(float& xMin, float& xMax, float& zMin, float& zMax);
  static bool IsNight();

  // Where the box controller and the mower take what the settings hand them; set by their
  // own code so the layout does not depend on it.
  static inline std::function<void(uint8_t)> onNumFailsBoxes;
  static inline std::function<void()> onNight;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void HideLevel();
};
