#pragma once

// The stored on/off switches of the camera effects: 1 is on, any other value off, on when unset.
class AntialiasingController {
 public:
  static constexpr const char* KEY = "AntiAliasingSettings";
  static bool ENABLED();
  // Stores the switch and puts the camera's smoothing in step at once.
  static void SetENABLED(bool on);
};

class BloomController {
 public:
  static constexpr const char* KEY = "BloomSettings";
  static bool ENABLED();
  // Only stores: the glow follows at the next camera made, or by the settings row.
  static void SetENABLED(bool on);
};
