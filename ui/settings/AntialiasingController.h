#pragma once

// The stored switch of the cameras' edge smoothing: 1 is on, any other value off, on when unset.
class AntialiasingController {
 public:
  static constexpr const char* KEY = "AntiAliasingSettings";
  static bool ENABLED();
  // Stores the switch and puts the camera's smoothing in step at once.
  static void SetENABLED(bool on);
};
