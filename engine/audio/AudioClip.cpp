#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/audio/Audio.h"
#include "engine/audio/detail/MixerData.h"
#include "engine/core/Log.h"

namespace engine {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(std::clamp(channels, 1, 2)),
      frequency_(std::max(1, frequency)) {
  samples_.resize(samples_.size() - samples_.size() % static_cast<size_t>(channels_));
}

AudioClip::~AudioClip() {
  // The mixer thread must not read the buffer after it is gone.
  if (mix_) Audio::HaltChunk(&mix_->chunk);
}

float AudioClip::Peak() const {
  float p = 0;
  for (float s : samples_) p = std::max(p, std::fabs(s));
  return p;
}

float AudioClip::Rms() const {
  if (samples_.empty()) return 0;
  double sum = 0;
  for (float s : samples_) sum += static_cast<double>(s) * s;
  return static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

std::vector<int16_t> AudioClip::ToPcm16() const {
  std::vector<int16_t> out(samples_.size());
  for (size_t i = 0; i < samples_.size(); ++i)
    out[i] = static_cast<int16_t>(std::lrint(std::clamp(samples_[i], -1.0f, 1.0f) * 32767.0f));
  return out;
}

namespace {
void PutU32(std::FILE* f, uint32_t v) {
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
  PutU32(f, 36 + dataBytes);
  std::fwrite("WAVEfmt ", 1, 8, f);
  PutU32(f, 16);
  PutU16(f, 1);
  PutU16(f, static_cast<uint16_t>(channels_));
  PutU32(f, static_cast<uint32_t>(frequency_));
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
  if (!Audio::IsOpen()) return nullptr;
  if (mix_ && mix_->generation == Audio::Generation()) return mix_.get();
  if (mix_) Audio::HaltChunk(&mix_->chunk);
  auto m = std::make_unique<MixerData>();
  m->generation = Audio::Generation();
  const std::vector<int16_t> pcm = ToPcm16();
  SDL_AudioCVT cvt;
  const int built =
      SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(channels_), frequency_, Audio::DeviceFormat(),
                        static_cast<Uint8>(Audio::DeviceChannels()), Audio::DeviceFrequency());
  if (built < 0) {
    Log::Warning("AudioClip: cannot convert \"" + name_ + "\": " + SDL_GetError());
    return nullptr;
  }
  const size_t inBytes = pcm.size() * sizeof(int16_t);
  m->bytes.resize(inBytes * static_cast<size_t>(std::max(1, cvt.len_mult)) + 64);
  std::memcpy(m->bytes.data(), pcm.data(), inBytes);
  size_t outBytes = inBytes;
  if (built > 0) {
    cvt.buf = m->bytes.data();
    cvt.len = static_cast<int>(inBytes);
    if (SDL_ConvertAudio(&cvt) != 0) {
      Log::Warning("AudioClip: cannot convert \"" + name_ + "\": " + SDL_GetError());
      return nullptr;
    }
    outBytes = static_cast<size_t>(cvt.len_cvt);
  }
  m->bytesPerFrame = SDL_AUDIO_BITSIZE(Audio::DeviceFormat()) / 8 * Audio::DeviceChannels();
  m->frequency = Audio::DeviceFrequency();
  outBytes -= outBytes % static_cast<size_t>(std::max(1, m->bytesPerFrame));
  m->bytes.resize(outBytes);
  m->chunk.allocated = 0;
  m->chunk.abuf = m->bytes.data();
  m->chunk.alen = static_cast<Uint32>(outBytes);
  m->chunk.volume = MIX_MAX_VOLUME;
  mix_ = std::move(m);
  return mix_.get();
}

}  // namespace engine
