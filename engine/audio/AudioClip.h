#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A piece of sound in memory: float samples in [-1, 1], interleaved when stereo.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string name, std::vector<float> samples, int channels = 1, int frequency = kSampleRate);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  size_t frames() const { return channels_ ? samples_.size() / static_cast<size_t>(channels_) : 0; }
  // Length in seconds.
  float length() const { return static_cast<float>(lengthSeconds()); }
  double lengthSeconds() const { return frequency_ ? static_cast<double>(frames()) / frequency_ : 0.0; }
  const std::vector<float>& samples() const { return samples_; }

  float Peak() const;
  float Rms() const;
  std::vector<int16_t> ToPcm16() const;
  // 16-bit PCM WAV, for listening to what the synthesiser made.
  bool WriteWav(const std::string& path) const;

  // The clip converted to the open mixer's format (internal to engine/audio).
  struct MixerData;
  MixerData* MixerChunk() const;

 private:
  std::string name_;
  std::vector<float> samples_;
  int channels_;
  int frequency_;
  mutable std::unique_ptr<MixerData> mix_;
};

}  // namespace engine
