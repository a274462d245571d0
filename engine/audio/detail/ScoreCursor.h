#pragma once
// Renders a score from its start, a block at a time (internal to engine/audio). Everything it
// needs is made when it is made, so the mixer's thread can render with it without allocating.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct Score;

class ScoreCursor {
 public:
  static constexpr size_t kBlockFrames = 1024;

  explicit ScoreCursor(const Score& score);

  // The finished 16-bit samples of one block (kBlockFrames stereo frames; the last block of
  // the piece may be shorter). The next block costs one block's rendering; one further on
  // renders every block between, and an earlier one starts over from the top.
  const int16_t* Block(size_t block);
  size_t blocks() const;

  // The next block's samples before they are scaled to the peak, over the piece and the
  // ringing past its end; returns its frames (0 at the end).
  size_t NextRaw(const float** samples);

 private:
  struct Voice {
    size_t i = 0;  // frames rendered
    float phase = 0, vibPhase = 0, lp = 0, lp2 = 0, releaseFrom = 0;
    uint32_t rng = 0;  // a noise drum's generator (its filter's state in lp and lp2)
  };
  void Restart();
  void Render(size_t from, size_t frames);

  const Score& score_;
  std::vector<Voice> voices_;
  std::vector<float> mix_, lead_;
  std::vector<float> echoIn_, echoLeft_, echoRight_;  // the last echoDelay frames of each
  size_t rendered_ = 0;                               // frames rendered since the top
  size_t block_ = SIZE_MAX;                           // the block in out_
  std::vector<int16_t> out_;
};

}  // namespace engine
