#pragma once
// 16-bit samples packed without loss, block by block, for the mixer to unpack as it plays (internal
// to engine/audio). Music is long and smooth: a sample predicted from the ones before it leaves a
// small residual, and small residuals take few bits.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PackedPcm {
 public:
  static constexpr size_t kBlockFrames = 1024;

  PackedPcm() = default;
  // Interleaved samples, 1 or 2 channels.
  PackedPcm(const int16_t* samples, size_t frames, int channels);

  size_t frames() const { return frames_; }
  int channels() const { return channels_; }
  size_t blocks() const { return offsets_.size(); }
  size_t bytes() const { return bits_.size() * sizeof(uint64_t) + offsets_.size() * sizeof(uint32_t); }
  // Unpacks one block into `out` (kBlockFrames * channels samples, interleaved); the last block
  // may be shorter. Returns the frames written.
  size_t Unpack(size_t block, int16_t* out) const;
  std::vector<int16_t> UnpackAll() const;

 private:
  std::vector<uint64_t> bits_;
  std::vector<uint32_t> offsets_;  // first bit of each block
  size_t frames_ = 0;
  int channels_ = 1;
};

}  // namespace engine
