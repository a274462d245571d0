#pragma once
// Small building blocks shared by the effect synthesiser and the music composer.
#include <cmath>
#include <cstdint>

namespace engine::audio_detail {

constexpr float kPi = 3.14159265358979f;

// Deterministic and thread-local by construction: every render owns one.
struct Rng {
  uint32_t s;
  explicit Rng(uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
  uint32_t Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }  // [0, 1)
  float Signed() { return Unit() * 2.0f - 1.0f; }
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<uint32_t>(n)); }
  float Range(float a, float b) { return a + (b - a) * Unit(); }
};

// Band-limited step correction; keeps square and saw waves from sounding fizzy.
inline float PolyBlep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

inline float Square(float phase, float dt, float duty) {
  float v = phase < duty ? 1.0f : -1.0f;
  v += PolyBlep(phase, dt);
  float p2 = phase - duty;
  if (p2 < 0) p2 += 1.0f;
  v -= PolyBlep(p2, dt);
  return v - (2.0f * duty - 1.0f);  // a narrow pulse carries a constant offset: take it out
}

inline float Saw(float phase, float dt) { return 2.0f * phase - 1.0f - PolyBlep(phase, dt); }

inline float Triangle(float phase) { return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase; }

inline float Sine(float phase) { return std::sin(2.0f * kPi * phase); }

// Topology-preserving state-variable filter: stable at any cutoff.
struct Svf {
  float ic1 = 0, ic2 = 0;
  float g = 0, k = 2, a1 = 0, a2 = 0, a3 = 0;
  void Set(float cutoffHz, float resonance, float sampleRate) {
    const float fc = std::fmin(cutoffHz, sampleRate * 0.45f);
    g = std::tan(kPi * std::fmax(fc, 10.0f) / sampleRate);
    k = 2.0f - 2.0f * std::fmin(std::fmax(resonance, 0.0f), 0.95f);
    a1 = 1.0f / (1.0f + g * (g + k));
    a2 = g * a1;
    a3 = g * a2;
  }
  // Returns low-pass; band-pass in *band when asked.
  float Low(float x, float* band = nullptr) {
    const float v3 = x - ic2;
    const float v1 = a1 * ic1 + a2 * v3;
    const float v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    if (band) *band = v1;
    return v2;
  }
};

inline float MidiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

}  // namespace engine::audio_detail
