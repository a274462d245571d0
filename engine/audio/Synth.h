#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

enum class Waveform { Square, Saw, Sine, Triangle, Noise };

// One short effect, in physical units. The same parameters (seed included) always give the
// same samples.
struct SynthParams {
  Waveform wave = Waveform::Square;
  // Envelope, seconds: rise, hold (starting `punch` louder and easing back), fall.
  float attack = 0.0f;
  float sustain = 0.1f;
  float punch = 0.0f;
  float decay = 0.2f;
  // Pitch.
  float frequency = 440.0f;    // Hz at the start
  float minFrequency = 0.0f;   // a falling slide ends the sound here (0 = never)
  float slide = 0.0f;          // octaves per second
  float deltaSlide = 0.0f;     // octaves per second, per second
  float vibratoDepth = 0.0f;   // fraction of the frequency
  float vibratoSpeed = 0.0f;   // Hz
  float arpMultiplier = 1.0f;  // the pitch jumps by this factor ...
  float arpTime = 0.0f;        // ... this many seconds in (0 = no jump)
  float duty = 0.5f;           // square only
  float dutySweep = 0.0f;      // per second
  float repeatTime = 0.0f;     // pitch, arpeggio and duty start over every so often (0 = no)
  // Filters (0 = off). The sweeps scale the cutoff by this factor each second.
  float lowPass = 0.0f;
  float lowPassSweep = 1.0f;
  float resonance = 0.0f;  // 0..0.95
  float highPass = 0.0f;
  float highPassSweep = 1.0f;
  float tremoloDepth = 0.0f;  // 0..1 loudness wobble
  float tremoloSpeed = 0.0f;  // Hz
  float volume = 0.5f;
  uint32_t seed = 1;  // noise

  float Duration() const { return attack + sustain + decay; }
};

// Several effects laid over each other, each from its own start time.
struct SynthLayer {
  float start = 0.0f;
  SynthParams params;
  float pan = 0.0f;  // -1 left .. 1 right, stereo renders only
};

// A small effect generator in the spirit of the classic 8-bit sound makers: oscillator,
// envelope, pitch slide, vibrato, arpeggio jump, duty sweep, repeat, filters.
class Synth {
 public:
  static constexpr int kSampleRate = 44100;

  // How many frames Render and RenderLayers give, without rendering.
  static size_t Frames(const SynthParams& p);
  static size_t Frames(const std::vector<SynthLayer>& layers);
  // Mono float samples; never above 1 in magnitude.
  static std::vector<float> Render(const SynthParams& p);
  static std::vector<float> RenderLayers(const std::vector<SynthLayer>& layers, int channels = 1);
  static std::shared_ptr<AudioClip> MakeClip(const std::string& name, const SynthParams& p, int channels = 1);
  static std::shared_ptr<AudioClip> MakeClip(const std::string& name, const std::vector<SynthLayer>& layers,
                                             int channels = 1);

  // Mono to interleaved stereo with a constant-power pan.
  static std::vector<float> ToStereo(const std::vector<float>& mono, float pan = 0.0f);
  static std::vector<int16_t> ToPcm16(const std::vector<float>& samples);

  // Starting points with seeded variation, for quick effects.
  enum class Preset { PickUp, Laser, Explosion, PowerUp, Hit, Jump, Blip, Click };
  static SynthParams FromPreset(Preset preset, uint32_t seed);
};

}  // namespace engine
