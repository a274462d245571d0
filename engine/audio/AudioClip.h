#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class PackedPcm;
struct Score;

// A piece of sound in memory: samples in [-1, 1], interleaved when stereo. Short clips keep
// floats or 16-bit samples packed without loss (about two thirds of their size), which the mixer
// unpacks block by block as it plays them; music keeps the notes it is made of, which the mixer
// renders block by block as it plays them.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string name, std::vector<float> samples, int channels = 1, int frequency = kSampleRate);
  AudioClip(std::string name, std::vector<int16_t> pcm, int channels, int frequency = kSampleRate);
  // Stereo at 44100 Hz (internal to engine/audio: the composer makes these).
  AudioClip(std::string name, std::unique_ptr<Score> score);
  // A clip of the given length with no samples: what headless runs play in place of music.
  static std::shared_ptr<AudioClip> Silence(std::string name, size_t frames, int channels = 1,
                                            int frequency = kSampleRate);
  // A clip whose samples are made the first time they are asked for (played or read): its
  // length is known at once, so whatever plays it keeps its timing while nothing is heard.
  static std::shared_ptr<AudioClip> Deferred(std::string name, size_t frames, int channels, int frequency,
                                             std::function<std::vector<float>()> render);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const { return frequency_; }
  size_t frames() const { return frames_; }
  // Length in seconds.
  float length() const { return static_cast<float>(lengthSeconds()); }
  double lengthSeconds() const { return frequency_ ? static_cast<double>(frames()) / frequency_ : 0.0; }
  // As floats (a 16-bit clip converts them on first asking, for tests and tools).
  const std::vector<float>& samples() const;

  float Peak() const;
  float Rms() const;
  std::vector<int16_t> ToPcm16() const;
  // 16-bit PCM WAV, for listening to what the synthesiser made.
  bool WriteWav(const std::string& path) const;

  // The clip converted to the open mixer's format (internal to engine/audio).
  struct MixerData;
  MixerData* MixerChunk() const;
  // The notes a composed clip is made of, else none (internal to engine/audio).
  const Score* score() const { return score_.get(); }

 private:
  std::string name_;
  mutable std::vector<float> samples_;
  mutable std::function<std::vector<float>()> render_;  // until the samples are first asked for
  std::unique_ptr<PackedPcm> packed_;
  std::unique_ptr<Score> score_;
  int channels_;
  int frequency_;
  size_t frames_ = 0;
  mutable std::unique_ptr<MixerData> mix_;
};

}  // namespace engine
