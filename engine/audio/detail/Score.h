#pragma once
// A composed piece as the notes that make it, played by rendering it as it goes (internal to
// engine/audio): a whole track of samples is megabytes, its notes and drum hits are kilobytes.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/Synth.h"
#include "engine/audio/detail/Oscillator.h"
#include "engine/audio/detail/PackedPcm.h"

namespace engine {

struct ScoreTone {
  Waveform wave;
  float duty;
  float cutoff;
  float attack, decay, sustain, release;  // seconds; sustain is a level
  float vibrato, vibratoDelay;            // depth (fraction), seconds
  float gain, pan;
  float octave = 0;   // semitones added
  float gate = 0.9f;  // share of the note's length that is held
};

// A synthesised note, its constants worked out once, or a drum hit (a drum's samples at a
// gain per side).
struct ScoreNote {
  size_t at = 0;     // first frame
  size_t hold = 0;   // frames held before the release
  size_t total = 0;  // frames with the release (a hit: the drum's length)
  int drum = -1;     // into Score::drums for a hit
  int noise = -1;    // into Score::noise for a hit of a drum made as it plays
  int tone = 0;      // into Score::tones for a note
  bool lead = false;  // the lead goes through the echo too
  float inc = 0, gl = 0, gr = 0, lpA = 0;
};

// Stereo at 44100 Hz. Every note and hit is added in the order it was written, so a piece
// rendered in blocks is the same, sample for sample, as one rendered whole.
struct Score {
  static constexpr int kSampleRate = 44100;

  std::vector<ScoreTone> tones;
  std::vector<ScoreNote> notes;  // in the order written
  std::vector<std::vector<float>> drums;
  // A long drum made as it plays rather than kept: noise from where its generator stood, less
  // what a low-pass lets through, fading.
  struct NoiseDrum {
    uint32_t rng = 0;
    audio_detail::Svf low;
    float tau = 1;
  };
  std::vector<NoiseDrum> noise;
  size_t frames = 0;  // the piece's length
  size_t tail = 0;    // frames that ring past the end and sound again from the start
  bool echo = false;
  size_t echoDelay = 0;
  float echoFeedback = 0, echoWet = 0;
  float volume = 0.89f;

  // Set by Finish: what scales the piece to its peak, and its first `tail` frames with the
  // ringing of its end added (a player renders them again only to carry its voices on).
  float gain = 1;
  PackedPcm head;

  // One pass over the whole piece, keeping only its peak and its head.
  void Finish();
  // Everything at once (tests, tools).
  std::vector<int16_t> RenderAll() const;
};

}  // namespace engine
