/*
 * Draws all numbers from one generator, built on first use with a fixed seed, so even a run that
 * never calls Seed repeats.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {
std::mt19937_64& Source() {
  static std::mt19937_64 source(20261226u);
  return source;
}
}  // namespace

void Random::Seed(uint64_t seed) { Source().seed(seed); }
std::mt19937_64& Random::Engine() { return Source(); }

float Random::Value() {
  // 2^24 + 1 outcomes so that 1.0 itself can be drawn.
  std::uniform_int_distribution<uint32_t> d(0, 1u << 24);
  // A float holds 2^24 exactly, so a draw of 2^23 gives exactly 0.5.
  return static_cast<float>(d(Source())) / static_cast<float>(1u << 24);
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  // The distribution includes both ends, hence b - 1: Range(0, 3) yields 0, 1 or 2.
  std::uniform_int_distribution<int> d(a, b - 1);
  return d(Source());
}

}  // namespace engine
