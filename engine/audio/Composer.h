#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Synth.h"

namespace engine {

class AudioClip;

enum class MusicScale { Major, Mixolydian, Dorian, Minor };

// How a generated piece sounds. The named styles below are ready-made; a game may tweak them.
struct MusicStyle {
  std::string name;
  float bpm = 140.0f;
  int key = 0;  // semitones above C
  MusicScale scale = MusicScale::Major;
  int bars = 16;       // loop length (a multiple of 4)
  float swing = 0.0f;  // 0..0.35: off-beat sixteenths come late
  Waveform lead = Waveform::Square;
  float leadDuty = 0.25f;
  float leadCutoff = 6000.0f;  // Hz
  Waveform bass = Waveform::Triangle;
  int bassPattern = 0;   // 0 octave bounce, 1 root-fifth, 2 driving eighths
  int drumPattern = 0;   // 0 pop, 1 four on the floor, 2 driving
  bool arpeggio = true;  // sixteenth chord arpeggio, else off-beat chord stabs
  bool harmony = true;   // a second voice under the lead in later sections
  bool echo = true;
  bool jingle = false;   // a short flourish that ends instead of a loop
  float volume = 0.89f;  // peak of the master
};

// Short cheerful arcade pieces made from a style and a seed: a chord progression in sections
// (A A B A), a bass line, a lead melody built from repeated motifs on the scale, an arpeggio
// or chord stabs, and drums from noise and falling sines. Loops join seamlessly.
class Composer {
 public:
  static constexpr int kSampleRate = 44100;

  // "bright", "bouncy", "sunny", "march", "drive", "fanfare"; unknown names give "bright".
  static MusicStyle Style(std::string_view name);
  static std::vector<std::string> StyleNames();

  // Stereo, 44100 Hz. The same style and seed always give the same samples.
  static std::shared_ptr<AudioClip> Compose(const std::string& clipName, const MusicStyle& style, uint32_t seed);
  static std::shared_ptr<AudioClip> Compose(const std::string& clipName, std::string_view style, uint32_t seed);
  // Length of the piece in seconds without rendering it.
  static double LengthSeconds(const MusicStyle& style);
  // Its length in sample frames, as Compose makes it.
  static size_t Frames(const MusicStyle& style);
};

}  // namespace engine
