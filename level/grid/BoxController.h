#pragma once
#include <cstdint>

namespace GameControllers {

// Counts the boxes a level may lose to water or mud. Past the allowance it sends FAIL_LEVEL,
// which nothing in the level listens to.
class BoxController {
 public:
  static constexpr const char* FAIL_LEVEL = "BoxController_FAIL_LEVEL";
  static inline uint8_t NumAvailableFails = 0;

  static void SetNumFails(uint8_t numFails) { NumAvailableFails = numFails; }
  static void RegisterFail();
};

}  // namespace GameControllers
