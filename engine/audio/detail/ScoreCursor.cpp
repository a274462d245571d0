/*
 * Turns a score's notes into samples, one block after another. Each note has a voice that carries
 * its oscillator, filter and envelope state from block to block, and the echo lines do the same
 * for the lead. Rendering therefore has to cover every frame in order. Finished blocks are scaled
 * to 16 bits and cached, while raw ones go out as mixed.
 */
#include "engine/audio/detail/ScoreCursor.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/detail/Oscillator.h"
#include "engine/audio/detail/Score.h"

namespace engine {

using namespace audio_detail;

// Keeps a reference, so the score must outlive the cursor and its notes must not grow in number.
// Without echo the delay lines are empty, which is how Render knows to skip them.
ScoreCursor::ScoreCursor(const Score& score)
    : score_(score),
      voices_(score.notes.size()),
      mix_(kBlockFrames * 2),
      lead_(kBlockFrames * 2),
      echoIn_(score.echo ? score.echoDelay : 0),
      echoLeft_(echoIn_.size()),
      echoRight_(echoIn_.size()),
      out_(kBlockFrames * 2) {}

// Rounds up: 2500 frames make 3 blocks.
size_t ScoreCursor::blocks() const { return (score_.frames + kBlockFrames - 1) / kBlockFrames; }

void ScoreCursor::Restart() {
  std::fill(voices_.begin(), voices_.end(), Voice{});
  std::fill(echoIn_.begin(), echoIn_.end(), 0.0f);
  std::fill(echoLeft_.begin(), echoLeft_.end(), 0.0f);
  std::fill(echoRight_.begin(), echoRight_.end(), 0.0f);
  rendered_ = 0;
  block_ = SIZE_MAX;
}

// Frames [from, from + frames) into mix_: each note and hit added in the order written, then the
// lead, then its echo, as a render of the whole piece adds them.
void ScoreCursor::Render(size_t from, size_t frames) {
  const float fs = static_cast<float>(Score::kSampleRate);
  const size_t to = from + frames;
  std::fill(mix_.begin(), mix_.begin() + static_cast<std::ptrdiff_t>(frames * 2), 0.0f);
  std::fill(lead_.begin(), lead_.begin() + static_cast<std::ptrdiff_t>(frames * 2), 0.0f);
  for (size_t n = 0; n < score_.notes.size(); ++n) {
    const ScoreNote& note = score_.notes[n];
    // Ranges exclude their end, so a note ending exactly at `from` is skipped.
    if (note.at >= to || note.at + note.total <= from) continue;
    const size_t first = std::max(from, note.at), last = std::min(to, note.at + note.total);
    if (note.noise >= 0) {
      const Score::NoiseDrum& d = score_.noise[static_cast<size_t>(note.noise)];
      Voice& v = voices_[n];
      // A voice that has rendered nothing takes the drum's starting generator state; later blocks
      // go on from its own.
      if (v.i == 0) v.rng = d.rng;
      Rng r(1);
      r.s = v.rng;
      // Copies the coefficients from the score but the filter's memory from the voice, so the
      // shared drum stays unchanged and hits don't disturb each other.
      Svf low = d.low;
      low.ic1 = v.lp;
      low.ic2 = v.lp2;
      for (size_t at = first; at < last; ++at) {
        const float t = static_cast<float>(v.i++) / fs;
        const float x = r.Signed();
        const float s = (x - low.Low(x)) * std::exp(-t / d.tau);
        const size_t o = 2 * (at - from);
        mix_[o] += s * note.gl;
        mix_[o + 1] += s * note.gr;
      }
      v.rng = r.s;
      v.lp = low.ic1;
      v.lp2 = low.ic2;
      continue;
    }
    if (note.drum >= 0) {
      const std::vector<float>& s = score_.drums[static_cast<size_t>(note.drum)];
      for (size_t at = first; at < last; ++at) {
        // A sampled drum needs no voice: its position follows from the frame number. Its buffer
        // must hold at least note.total samples.
        const size_t i = at - note.at, o = 2 * (at - from);
        mix_[o] += s[i] * note.gl;
        mix_[o + 1] += s[i] * note.gr;
      }
      continue;
    }
    const ScoreTone& t = score_.tones[static_cast<size_t>(note.tone)];
    float* buf = note.lead ? lead_.data() : mix_.data();
    Voice& v = voices_[n];
    for (size_t at = first; at < last; ++at) {
      const size_t i = v.i++;
      const float tt = static_cast<float>(i) / fs;
      float env;
      if (i < note.hold) {
        if (tt < t.attack)
          env = tt / std::max(t.attack, 1e-5f);
        else
          env = t.sustain + (1.0f - t.sustain) * std::exp(-(tt - t.attack) / std::max(t.decay, 1e-4f));
        // Remembers the last held level, so a release during the attack starts from there without
        // a jump. A note with no held frames stays at 0.
        v.releaseFrom = env;
      } else {
        const float r = static_cast<float>(i - note.hold) / fs;
        // Falls in a straight line: halfway through the release the level is half of releaseFrom.
        env = v.releaseFrom * std::max(0.0f, 1.0f - r / std::max(t.release, 1e-4f));
      }
      float f = note.inc;
      if (t.vibrato > 0 && tt > t.vibratoDelay) {
        // Vibrato fades in over 0.2 seconds after its delay, then swings the pitch 5.5 times a
        // second.
        const float ramp = std::min(1.0f, (tt - t.vibratoDelay) / 0.2f);
        f *= 1.0f + t.vibrato * ramp * std::sin(2.0f * kPi * v.vibPhase);
        v.vibPhase += 5.5f / fs;
      }
      float w;
      switch (t.wave) {
        case Waveform::Square: w = Square(v.phase, f, t.duty); break;
        case Waveform::Saw: w = Saw(v.phase, f); break;
        case Waveform::Triangle:
          // A touch of square gives the triangle bass presence on small speakers.
          w = Triangle(v.phase) * 0.85f + 0.15f * Square(v.phase, f, 0.5f);
          break;
        case Waveform::Noise:
        case Waveform::Sine:
        default: w = Sine(v.phase); break;
      }
      v.phase += f;
      // Phase counts cycles from 0 to 1. One subtraction is enough while f stays below 1.
      if (v.phase >= 1.0f) v.phase -= 1.0f;
      // Two one-pole low-passes in a row, the second smoothing the first's output.
      v.lp += note.lpA * (w - v.lp);
      v.lp2 += note.lpA * (v.lp - v.lp2);
      const float s = v.lp2 * env;
      const size_t o = 2 * (at - from);
      buf[o] += s * note.gl;
      buf[o + 1] += s * note.gr;
    }
  }
  for (size_t i = 0; i < frames * 2; ++i) mix_[i] += lead_[i];
  const size_t delay = echoIn_.size();
  if (delay) {
    // Ping-pong: the left line takes the lead and the right line's past, the right the left's.
    const float fb = score_.echoFeedback, wet = score_.echoWet;
    for (size_t at = from; at < to; ++at) {
      // Slots follow the absolute frame, so before it is overwritten a slot holds the value from
      // `delay` frames ago. A lead sample at frame 0 sounds left at delay, right at 2 * delay, and
      // left again at 3 * delay scaled by fb.
      const size_t r = at % delay, o = 2 * (at - from);
      float dl = 0, dr = 0;
      if (at >= delay) {
        dl = echoIn_[r] + fb * echoRight_[r];
        dr = echoLeft_[r];
        mix_[o] += wet * dl;
        mix_[o + 1] += wet * dr;
      }
      echoIn_[r] = 0.5f * (lead_[o] + lead_[o + 1]);
      echoLeft_[r] = dl;
      echoRight_[r] = dr;
    }
  }
  rendered_ = to;
}

size_t ScoreCursor::NextRaw(const float** samples) {
  const size_t end = score_.frames + score_.tail;
  // The inner min keeps the unsigned subtraction from wrapping. With 2000 frames and a tail of
  // 500, calls return 1024, 1024, 452, then 0. The samples stay valid until the next render.
  const size_t frames = std::min(kBlockFrames, end - std::min(end, rendered_));
  if (frames) Render(rendered_, frames);
  *samples = mix_.data();
  return frames;
}

// Returns null past the end of the piece. The result points into out_, so it lasts until another
// block is asked for.
const int16_t* ScoreCursor::Block(size_t block) {
  if (block == block_) return out_.data();
  const size_t from = block * kBlockFrames;
  if (from >= score_.frames) return nullptr;
  // Voices cannot run backwards. With 3072 frames rendered, block 3 follows directly, block 5
  // first renders 3 and 4, and block 1 restarts and renders 0 first.
  if (from < rendered_) Restart();
  // The blocks before it only carry the voices and the echo on.
  while (rendered_ < from) Render(rendered_, std::min(kBlockFrames, from - rendered_));
  const size_t frames = std::min(kBlockFrames, score_.frames - from);
  Render(from, frames);
  // The start, with the ringing of the end in it, was kept when the piece was finished.
  static_assert(kBlockFrames == PackedPcm::kBlockFrames, "a block of the piece is a block of its head");
  // The head is already scaled. With a tail of 1500, block 0 comes wholly from it, and block 1
  // takes 476 frames before the mix supplies the rest.
  const size_t kept = from < score_.tail ? score_.head.Unpack(block, out_.data()) : 0;
  for (size_t o = kept * 2; o < frames * 2; ++o)
    out_[o] = static_cast<int16_t>(std::lrint(std::clamp(mix_[o] * score_.gain, -1.0f, 1.0f) * 32767.0f));
  block_ = block;
  return out_.data();
}

}  // namespace engine
