#pragma once
#include <string>

#include "engine/core/Component.h"

// Whether the game runs phone-like (touch controls, mobile menus) or as a computer game.
class StateItemForPlatform : public engine::Component {
 public:
  // Android and iOS count as mobile, and so does a development build run with the editor switch
  // (a command-line option; off by default). Worked out on the first call, then cached.
  static bool IsMobile();
  static bool IsPC() { return !IsMobile(); }
  static bool IsTablet();
  // The platform whose back key quits through a dialog and closes windows on its own.
  static bool IsAndroid();
  static float DeviceDiagonalSizeInInches();

  static inline bool PlatformInited = false;
  static inline bool IsMobilePlatform = false;
  // The development switch; read once, by the first IsMobile().
  static inline bool EditorMode = false;
  // The platform's name as the engine reports it; empty asks SDL.
  static inline std::string PlatformName;

  static const float TIME_SCALE;

  // Settings scene objects may carry; nothing reads them.
  bool thisMobileComponent = true;
  bool thisPhoneComponent = true;
  bool thisTabletComponent = true;
  bool destroy = false;

  BM_CLONEABLE(StateItemForPlatform)
};
