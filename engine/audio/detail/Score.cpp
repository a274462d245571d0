/*
 * Finishes a score by measuring its loudness and storing its looped opening, and renders a
 * finished score whole. Both passes drive a ScoreCursor from the top. The first reads raw samples
 * and sets the gain and head that the second depends on.
 */
#include "engine/audio/detail/Score.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/detail/ScoreCursor.h"

namespace engine {

void Score::Finish() {
  // Clears results of an earlier call, so Finish can run again after the score changes.
  gain = 1;
  head = PackedPcm();
  std::vector<float> start(tail * 2, 0.0f);
  float peak = 0;
  ScoreCursor cursor(*this);
  size_t at = 0;
  const float* mix = nullptr;
  for (size_t n; (n = cursor.NextRaw(&mix)) != 0; at += n) {
    for (size_t f = 0; f < n; ++f) {
      const size_t frame = at + f;
      for (size_t c = 0; c < 2; ++c) {
        const float v = mix[2 * f + c];
        if (frame < tail)
          start[2 * frame + c] = v;
        else if (frame < frames)
          peak = std::max(peak, std::fabs(v));
        else  // what rings past the end sounds again at the start, so the loop joins seamlessly
          start[2 * (frame - frames) + c] += v;
      }
    }
  }
  // The opening is measured only now, since the ringing added to it can raise its peak. With
  // volume 0.89 and a peak of 2, the gain is 0.445; silence keeps a gain of 1.
  for (float v : start) peak = std::max(peak, std::fabs(v));
  if (peak > 0) gain = std::clamp(volume, 0.05f, 0.98f) / peak;
  std::vector<int16_t> pcm(start.size());
  for (size_t i = 0; i < start.size(); ++i)
    pcm[i] = static_cast<int16_t>(std::lrint(std::clamp(start[i] * gain, -1.0f, 1.0f) * 32767.0f));
  if (tail) head = PackedPcm(pcm.data(), tail, 2);
}

std::vector<int16_t> Score::RenderAll() const {
  std::vector<int16_t> out(frames * 2);
  ScoreCursor cursor(*this);
  for (size_t b = 0; b < cursor.blocks(); ++b) {
    const size_t from = b * ScoreCursor::kBlockFrames;
    const size_t n = std::min(ScoreCursor::kBlockFrames, frames - from);
    // Block returns the cursor's own buffer, which the next call overwrites, so each block is
    // copied out.
    std::copy_n(cursor.Block(b), n * 2, out.begin() + static_cast<std::ptrdiff_t>(from * 2));
  }
  return out;
}

}  // namespace engine
