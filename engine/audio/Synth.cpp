/*
 * Turns effect parameters into samples: for each sample Pitch gives a frequency, an oscillator
 * reads the phase, the optional filters shape the value, and envelope, volume and tremolo scale
 * it. Frames steps the same Pitch without the oscillator, so it must stay in step with Render for
 * deferred clips to have the right length. Layers are rendered one by one, summed at their start
 * offsets and limited again as a whole. The state of a render is local to its call, and random
 * values come from generators seeded by the parameters, which keeps results repeatable.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/detail/Oscillator.h"

namespace engine {

using namespace audio_detail;

namespace {

constexpr float kCeiling = 0.95f;

// Keeps a render under full scale without touching quieter ones.
void Limit(std::vector<float>& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::fabs(v));
  if (peak > kCeiling) {
    // One gain for the whole buffer keeps the waveform's shape, where clipping would distort it: a
    // peak of 1.9 gives 0.5.
    const float g = kCeiling / peak;
    for (float& v : s) v *= g;
  }
}

// Loudness at t seconds, with each finished stage subtracted from t. With sustain 0.1 and punch
// 0.5 the hold starts at 1.5, passes 1.25 halfway and ends at 1.0; halfway through the decay the
// value is 0.25.
float Envelope(const SynthParams& p, float t) {
  if (t < p.attack) return p.attack > 0 ? t / p.attack : 1.0f;
  t -= p.attack;
  if (t < p.sustain) return 1.0f + p.punch * (1.0f - t / std::max(p.sustain, 1e-6f));
  t -= p.sustain;
  if (t < p.decay) {
    const float x = 1.0f - t / p.decay;
    return x * x;  // a curved fall sounds less abrupt than a line
  }
  return 0.0f;
}

// Where the note is at each sample. Render and the length without rendering both step it, so
// they agree to the sample on where a falling slide drops below its floor.
struct Pitch {
  explicit Pitch(const SynthParams& params) : p(params), slide(params.slide) {}

  // The frequency at sample i (in order, once each); `restarted` says a repeat began here.
  float At(size_t i, bool& restarted) {
    const float t = static_cast<float>(i) * dt;
    // A repeat resets slide, offset and arpeggio, but vibrato runs on t and carries on across it.
    restarted = p.repeatTime > 0 && sinceRepeat >= p.repeatTime;
    if (restarted) {
      sinceRepeat = 0;
      octaves = 0;
      slide = p.slide;
      arp = 1.0f;
    }
    if (p.arpTime > 0 && sinceRepeat >= p.arpTime) arp = p.arpMultiplier;
    // The offset is in octaves, so -1 halves the frequency and +1 doubles it, whatever the
    // starting pitch.
    float freq = p.frequency * std::exp2(octaves) * arp;
    if (p.vibratoDepth > 0) freq *= 1.0f + p.vibratoDepth * std::sin(2.0f * kPi * p.vibratoSpeed * t);
    return freq;
  }
  void Step() {
    slide += p.deltaSlide * dt;
    octaves += slide * dt;
    sinceRepeat += dt;
  }
  // The slide fell out of range: the sound is over.
  bool Ended(float freq) const { return p.minFrequency > 0 && freq < p.minFrequency && p.slide < 0; }

  // A reference, so the parameters must outlive this object.
  const SynthParams& p;
  const float dt = 1.0f / static_cast<float>(Synth::kSampleRate);
  float octaves = 0, slide;  // pitch offset from the start, octaves
  float arp = 1.0f;
  float sinceRepeat = 0;
};

// The envelope's samples.
size_t EnvelopeFrames(const SynthParams& p) {
  // A negative duration is raised to 0 before the cast, since a negative float has no valid size_t
  // value. The default 0.3 seconds gives 13230 frames.
  return static_cast<size_t>(std::max(0.0f, p.Duration()) * static_cast<float>(Synth::kSampleRate));
}

// The envelope's samples, cut where a falling slide ends.
size_t Length(const SynthParams& p) {
  const size_t n = EnvelopeFrames(p);
  // Without a floor and a falling starting slide, Ended cannot be true, so the walk is skipped.
  if (!(p.minFrequency > 0 && p.slide < 0)) return n;
  Pitch pitch(p);
  bool restarted;
  for (size_t i = 0; i < n; ++i) {
    // At, Ended, Step is the order Render uses; changing it in one place makes the lengths differ.
    // The first sample below the floor is not kept, so its index is the length.
    if (pitch.Ended(pitch.At(i, restarted))) return i;
    pitch.Step();
  }
  return n;
}

}  // namespace

size_t Synth::Frames(const SynthParams& p) { return Length(p); }

size_t Synth::Frames(const std::vector<SynthLayer>& layers) {
  size_t frames = 0;
  for (const SynthLayer& layer : layers)
    frames = std::max(frames, static_cast<size_t>(std::max(0.0f, layer.start) * kSampleRate) + Frames(layer.params));
  return frames;
}

std::vector<float> Synth::Render(const SynthParams& p) {
  const float fs = static_cast<float>(kSampleRate);
  const size_t n = EnvelopeFrames(p);
  std::vector<float> out(n, 0.0f);
  Rng rng(p.seed);

  // One cycle of noise is 32 random levels, redrawn when the phase wraps. The frequency therefore
  // sets how coarse it sounds: 100 Hz steps through 3200 levels a second.
  float noise[32];
  for (float& v : noise) v = rng.Signed();

  Svf low, high;
  float lowCut = p.lowPass, highCut = p.highPass;
  // The per-sample factor that multiplies up to the full sweep after one second. The lower bound
  // keeps the base of the power positive.
  const float lowStep = std::pow(std::max(p.lowPassSweep, 1e-3f), 1.0f / fs);
  const float highStep = std::pow(std::max(p.highPassSweep, 1e-3f), 1.0f / fs);

  double phase = 0;
  Pitch pitch(p);
  float duty = p.duty;
  const float dt = pitch.dt;

  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) * dt;
    bool restarted;
    float freq = pitch.At(i, restarted);
    // Tested before the clamp below, because Length sees the unclamped frequency too.
    if (pitch.Ended(freq)) {
      out.resize(i);
      break;
    }
    // Duty is kept here rather than in Pitch, as it has no effect on the length.
    if (restarted) duty = p.duty;
    // The upper limit, 19845 Hz, stays under half the sample rate and holds the phase step to
    // 0.45, so the phase wraps at most once per sample.
    freq = std::clamp(freq, 1.0f, fs * 0.45f);
    const float inc = freq / fs;

    const float ph = static_cast<float>(phase);
    float v = 0;
    switch (p.wave) {
      // The sweep moves duty without bounds; the clamp keeps both halves of the pulse present.
      case Waveform::Square: v = Square(ph, inc, std::clamp(duty, 0.02f, 0.98f)); break;
      case Waveform::Saw: v = Saw(ph, inc); break;
      case Waveform::Sine: v = Sine(ph); break;
      case Waveform::Triangle: v = Triangle(ph); break;
      // A phase just under 1 can round to 1.0 as a float, which would index element 32.
      case Waveform::Noise: v = noise[std::min(31, static_cast<int>(ph * 32.0f))]; break;
    }
    phase += inc;
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      if (p.wave == Waveform::Noise)
        for (float& x : noise) x = rng.Signed();
    }

    if (lowCut > 0) {
      // Coefficients are set once, then again only while the cutoff is moving.
      if (i == 0 || lowStep != 1.0f) low.Set(lowCut, p.resonance, fs);
      v = low.Low(v);
      lowCut *= lowStep;
    }
    if (highCut > 0) {
      if (i == 0 || highStep != 1.0f) high.Set(highCut, 0.0f, fs);
      // High-pass by subtraction: what the low filter lets through is removed from the signal.
      v -= high.Low(v);
      highCut *= highStep;
    }
    float amp = Envelope(p, t) * p.volume;
    // Only ever lowers the level: a depth of 0.4 swings between 1.0 and 0.6.
    if (p.tremoloDepth > 0) amp *= 1.0f - p.tremoloDepth * 0.5f * (1.0f + std::sin(2.0f * kPi * p.tremoloSpeed * t));
    out[i] = v * amp;

    pitch.Step();
    duty += p.dutySweep * dt;
  }
  Limit(out);
  return out;
}

std::vector<float> Synth::ToStereo(const std::vector<float>& mono, float pan) {
  // Maps pan -1..1 to an angle of 0..pi/2. At the centre both gains are 1, so each side equals the
  // mono input; hard left gives 1.414 and 0, which is why the results are clamped: 0.8 would
  // become 1.13.
  const float a = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * 0.25f * kPi;
  const float l = std::cos(a) * 1.41421356f, r = std::sin(a) * 1.41421356f;
  std::vector<float> out(mono.size() * 2);
  for (size_t i = 0; i < mono.size(); ++i) {
    out[2 * i] = std::clamp(mono[i] * l, -1.0f, 1.0f);
    out[2 * i + 1] = std::clamp(mono[i] * r, -1.0f, 1.0f);
  }
  return out;
}

std::vector<float> Synth::RenderLayers(const std::vector<SynthLayer>& layers, int channels) {
  channels = std::clamp(channels, 1, 2);
  std::vector<float> out;
  for (const SynthLayer& layer : layers) {
    std::vector<float> one = Render(layer.params);
    if (channels == 2) one = ToStereo(one, layer.pan);
    // Truncated to a whole frame before multiplying by the channel count, so a stereo layer always
    // begins on a left sample. Frames truncates the same way.
    const size_t at = static_cast<size_t>(std::max(0.0f, layer.start) * kSampleRate) * static_cast<size_t>(channels);
    // Grows only when a layer reaches past the current end, so layers may come in any order, and
    // gaps between them are silent.
    if (out.size() < at + one.size()) out.resize(at + one.size(), 0.0f);
    for (size_t i = 0; i < one.size(); ++i) out[at + i] += one[i];
  }
  // Each layer is limited alone, but their sum can still pass full scale.
  Limit(out);
  return out;
}

// Kept as 16-bit samples packed without loss, as music is: a third of the floats' memory for every
// effect the game has made, and no ear tells 16 bits from 32 at the end of the mix.
std::shared_ptr<AudioClip> Synth::MakeClip(const std::string& name, const SynthParams& p, int channels) {
  std::vector<float> s = Render(p);
  if (channels == 2) s = ToStereo(s);
  return std::make_shared<AudioClip>(name, ToPcm16(s), channels == 2 ? 2 : 1, kSampleRate);
}

std::shared_ptr<AudioClip> Synth::MakeClip(const std::string& name, const std::vector<SynthLayer>& layers,
                                           int channels) {
  return std::make_shared<AudioClip>(name, ToPcm16(RenderLayers(layers, channels)), channels == 2 ? 2 : 1,
                                     kSampleRate);
}

// Scales by 32767 on both sides, so -1 becomes -32767 and -32768 is never produced. Clamping first
// prevents overflow in the cast.
std::vector<int16_t> Synth::ToPcm16(const std::vector<float>& samples) {
  std::vector<int16_t> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i)
    out[i] = static_cast<int16_t>(std::lrint(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}

SynthParams Synth::FromPreset(Preset preset, uint32_t seed) {
  // Draws are taken in sequence, so adding, removing or reordering one changes the later values of
  // that preset for an existing seed. The noise uses the plain seed, apart from this generator.
  Rng r(seed * 2654435761u + 17u);
  SynthParams p;
  p.seed = seed;
  switch (preset) {
    case Preset::PickUp:  // bright two-step chime
      p.wave = Waveform::Square;
      p.duty = r.Range(0.2f, 0.5f);
      p.frequency = r.Range(700.0f, 1300.0f);
      p.sustain = r.Range(0.03f, 0.08f);
      p.punch = r.Range(0.2f, 0.6f);
      p.decay = r.Range(0.15f, 0.3f);
      p.arpTime = r.Range(0.04f, 0.08f);
      // A 1000 Hz start jumps to 1500 or about 1335 Hz.
      p.arpMultiplier = r.Unit() < 0.5f ? 1.5f : 1.3348f;
      p.lowPass = 9000.0f;
      break;
    case Preset::Laser:
      p.wave = r.Unit() < 0.5f ? Waveform::Square : Waveform::Saw;
      p.duty = r.Range(0.1f, 0.4f);
      p.frequency = r.Range(900.0f, 2000.0f);
      // At 12 octaves a second, 960 Hz reaches the 120 Hz floor in 0.25 seconds; a shorter
      // envelope ends the sound first.
      p.slide = -r.Range(6.0f, 14.0f);
      p.minFrequency = 120.0f;
      p.sustain = r.Range(0.05f, 0.12f);
      p.decay = r.Range(0.05f, 0.15f);
      p.dutySweep = r.Range(0.0f, 2.0f);
      p.lowPass = 7000.0f;
      break;
    case Preset::Explosion:
      p.wave = Waveform::Noise;
      p.frequency = r.Range(60.0f, 160.0f);
      p.slide = -r.Range(0.3f, 1.2f);
      p.sustain = r.Range(0.1f, 0.25f);
      p.punch = r.Range(0.3f, 0.8f);
      p.decay = r.Range(0.4f, 0.8f);
      p.lowPass = r.Range(2500.0f, 5000.0f);
      // The noise gets duller as it fades: a 4000 Hz cutoff is near 1790 Hz after half a second.
      p.lowPassSweep = 0.2f;
      p.volume = 0.7f;
      break;
    case Preset::PowerUp:
      p.wave = r.Unit() < 0.5f ? Waveform::Square : Waveform::Triangle;
      p.duty = 0.3f;
      p.frequency = r.Range(250.0f, 450.0f);
      p.slide = r.Range(2.0f, 5.0f);
      // Restarts the rise: at 4 octaves a second, 300 Hz climbs to about 396 Hz in 0.1 seconds and
      // then begins again.
      p.repeatTime = r.Range(0.08f, 0.14f);
      p.sustain = r.Range(0.25f, 0.4f);
      p.decay = r.Range(0.15f, 0.3f);
      p.vibratoDepth = r.Range(0.0f, 0.04f);
      p.vibratoSpeed = 12.0f;
      p.lowPass = 8000.0f;
      break;
    case Preset::Hit:
      p.wave = r.Unit() < 0.6f ? Waveform::Noise : Waveform::Saw;
      p.frequency = r.Range(200.0f, 600.0f);
      p.slide = -r.Range(3.0f, 8.0f);
      p.sustain = r.Range(0.01f, 0.05f);
      p.punch = 0.5f;
      p.decay = r.Range(0.08f, 0.2f);
      p.lowPass = 6000.0f;
      p.volume = 0.6f;
      break;
    case Preset::Jump:
      p.wave = Waveform::Square;
      p.duty = r.Range(0.2f, 0.5f);
      p.frequency = r.Range(250.0f, 500.0f);
      p.slide = r.Range(3.0f, 7.0f);
      p.sustain = r.Range(0.05f, 0.12f);
      p.decay = r.Range(0.08f, 0.18f);
      p.lowPass = 6000.0f;
      break;
    case Preset::Blip:
      p.wave = r.Unit() < 0.5f ? Waveform::Square : Waveform::Sine;
      p.duty = 0.5f;
      p.frequency = r.Range(500.0f, 1100.0f);
      p.sustain = r.Range(0.02f, 0.05f);
      p.decay = r.Range(0.02f, 0.06f);
      p.lowPass = 8000.0f;
      break;
    case Preset::Click:
      p.wave = Waveform::Sine;
      p.frequency = r.Range(1400.0f, 2200.0f);
      p.slide = -r.Range(2.0f, 5.0f);
      // About 176 samples of hold. No floor is set, so the envelope ends the sound, not the slide.
      p.sustain = 0.004f;
      p.decay = r.Range(0.02f, 0.04f);
      p.volume = 0.45f;
      break;
  }
  return p;
}

}  // namespace engine
