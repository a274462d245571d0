#pragma once
#include <cstdint>
#include <random>

namespace engine {

// One seedable source for the whole game, so a seeded run repeats exactly.
class Random {
 public:
  static void Seed(uint64_t seed);
  // Uniform in [a, b]: both ends can come up.
  static float Range(float a, float b);
  // Uniform whole number in [a, b): b never comes up; a when b <= a.
  static int Range(int a, int b);
  // Uniform in [0, 1].
  static float Value();
  static std::mt19937_64& Engine();
};

}  // namespace engine
