#pragma once

// The stored switch of the cameras' glow: 1 is on, any other value off, on when unset.
class BloomController {
 public:
  static constexpr const char* KEY = "BloomSettings";
  static bool ENABLED();
  // Only stores: the glow follows at the next camera made, or by the settings row.
  static void SetENABLED(bool on);
};
