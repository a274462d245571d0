/*
 * Holds one piece of sound in whichever form it was made: floats, packed 16-bit samples, a score,
 * or a function that renders floats on demand. Readers get floats through samples() or 16-bit
 * values through ToPcm16(), each converting from the form the clip has. Playback goes through
 * MixerChunk(), which builds one chunk pointing into the clip's own storage, so that storage must
 * stay in place until the destructor has halted the channels using it. The frame count is fixed at
 * creation, even when no samples exist yet.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/audio/detail/MixerData.h"
#include "engine/audio/detail/PackedPcm.h"
#include "engine/audio/detail/Score.h"
#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(std::clamp(channels, 1, 2)),
      frequency_(std::max(1, frequency)) {
  // A trailing half frame is dropped, so a stereo clip given 7 floats keeps 6 and has 3 frames.
  samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
  frames_ = samples_.size() / static_cast<size_t>(channels_);
}

AudioClip::AudioClip(std::string name, std::vector<int16_t> pcm, int channels, int frequency)
    : name_(std::move(name)), channels_(std::clamp(channels, 1, 2)), frequency_(std::max(1, frequency)) {
  frames_ = pcm.size() / static_cast<size_t>(channels_);
  // Empty input leaves packed_ null, so the clip has no frames and nothing for the mixer to play.
  if (frames_) packed_ = std::make_unique<PackedPcm>(pcm.data(), frames_, channels_);
}

AudioClip::AudioClip(std::string name, std::unique_ptr<Score> score)
    : name_(std::move(name)), score_(std::move(score)), channels_(2), frequency_(Score::kSampleRate) {
  frames_ = score_ ? score_->frames : 0;
}

const std::vector<float>& AudioClip::samples() const {
  // The render function runs once and is then released with whatever it captured. Its result is
  // cut or padded with zeros to frames_, which sources already use for timing.
  if (render_) {
    samples_ = render_();
    render_ = nullptr;
    samples_.resize(frames_ * static_cast<size_t>(channels_));  // the length it was promised
  }
  // The converted floats stay cached next to the packed samples or score. Dividing by 32767 maps
  // 32767 to exactly 1, while -32768 lands just below -1.
  if (samples_.empty() && (packed_ || score_)) {
    const std::vector<int16_t> pcm = ToPcm16();
    samples_.resize(pcm.size());
    for (size_t i = 0; i < pcm.size(); ++i) samples_[i] = static_cast<float>(pcm[i]) / 32767.0f;
  }
  return samples_;
}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, size_t frames, int channels, int frequency) {
  auto clip = std::make_shared<AudioClip>(std::move(name), std::vector<float>(), channels, frequency);
  // The constructor computed zero frames from the empty vector; the requested length replaces
  // that, so the clip lasts its time without any samples.
  clip->frames_ = frames;
  return clip;
}

std::shared_ptr<AudioClip> AudioClip::Deferred(std::string name, size_t frames, int channels, int frequency,
                                               std::function<std::vector<float>()> render) {
  auto clip = Silence(std::move(name), frames, channels, frequency);
  clip->render_ = std::move(render);
  return clip;
}

AudioClip::~AudioClip() {
  // The mixer thread must not read the buffer after it is gone.
  if (mix_) Audio::HaltChunk(&mix_->chunk);
}

float AudioClip::Peak() const {
  float p = 0;
  for (float s : samples()) p = std::max(p, std::fabs(s));
  return p;
}

float AudioClip::Rms() const {
  const std::vector<float>& all = samples();
  if (all.empty()) return 0;
  double sum = 0;
  for (float s : all) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(all.size())));
}

std::vector<int16_t> AudioClip::ToPcm16() const {
  // These two cases must return before samples() is called, because samples() itself calls
  // ToPcm16() for such clips and the two would recurse.
  if (packed_) return packed_->UnpackAll();
  if (score_) return score_->RenderAll();
  const std::vector<float>& all = samples();
  std::vector<int16_t> out(all.size());
  for (size_t i = 0; i < all.size(); ++i)
    out[i] = static_cast<int16_t>(std::lrint(std::clamp(all[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}

namespace {
void PutU32(std::FILE* f, uint32_t v) {
  // Bytes go out lowest first, as WAV requires, whatever the byte order of the machine.
  const unsigned char b[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                              static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
  std::fwrite(b, 1, 4, f);
}
void PutU16(std::FILE* f, uint16_t v) {
  const unsigned char b[2] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8)};
  std::fwrite(b, 1, 2, f);
}
}  // namespace

bool AudioClip::WriteWav(const std::string& path) const {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) {
    Log::Warning("AudioClip: cannot write " + path);
    return false;
  }
  const std::vector<int16_t> pcm = ToPcm16();
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size leaves out its own first 8 bytes: a 44-byte header gives 36 plus the data.
  PutU32(f, 36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  PutU32(f, 16);
  PutU16(f, 1);
  PutU16(f, static_cast<uint16_t>(channels_));
  PutU32(f, static_cast<uint32_t>(frequency_));
  // Bytes per second: 44100 Hz stereo gives 44100 * 2 * 2 = 176400.
  PutU32(f, static_cast<uint32_t>(frequency_ * channels_ * 2));
  PutU16(f, static_cast<uint16_t>(channels_ * 2));
  PutU16(f, 16);
  std::fwrite("data", 1, 4, f);
  PutU32(f, dataBytes);
  for (int16_t s : pcm) PutU16(f, static_cast<uint16_t>(s));
  const bool ok = std::fclose(f) == 0;
  return ok;
}

AudioClip::MixerData* AudioClip::MixerChunk() const {
  // The open check comes first, so a deferred clip is not rendered while no mixer can play it.
  if (!Audio::IsOpen() || (!packed_ && !score_ && samples().empty())) return nullptr;
  if (!mix_) {
    mix_ = std::make_unique<MixerData>();
    // The packed samples or the score when the clip keeps them, whatever a test converted.
    if (score_)
      mix_->chunk = AudioChunk{nullptr, frames_, channels_, frequency_, nullptr, nullptr, 0, score_.get()};
    else if (packed_)
      mix_->chunk = AudioChunk{nullptr, frames_, channels_, frequency_, nullptr, packed_.get(), 0};
    else
      mix_->chunk = AudioChunk{samples_.data(), frames_, channels_, frequency_, nullptr};
  }
  return mix_.get();
}

}  // namespace engine
