/*
 * Composes music from a style and a seed, giving a clip that holds notes instead of samples.
 * Style() turns a name into settings, Writer lists notes in sixteenths and MIDI pitches as either
 * a loop or a jingle, and Compose() converts them to frame positions, gains and filter values in a
 * Score. Melody and chords are worked out in scale steps and become semitones only in
 * Writer::Midi(). Random choices draw in sequence from generators seeded by the caller's seed, so
 * adding, removing or reordering a draw changes the choices after it.
 */
#include "engine/audio/Composer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/detail/Oscillator.h"
#include "engine/audio/detail/Score.h"

namespace engine {

using namespace audio_detail;

namespace {

// The order matters: voices before kKick are pitched and index Score::tones directly, while those
// from kKick on are turned into drum hits.
enum Voice { kLead, kHarmony, kArp, kStab, kBass, kKick, kSnare, kHat, kOpenHat, kCrash, kVoices };

struct Note {
  int voice;
  float step;  // sixteenths from the start
  float len;   // sixteenths
  // Drum notes put 0 here, and their pitch is never read.
  float midi;
  float vel;
};

using Progression = std::array<int, 4>;

// Semitones above the tonic for the seven scale degrees. A scale not named in the switch gets
// major.
const std::array<int, 7>& Intervals(MusicScale s) {
  static const std::array<int, 7> major{0, 2, 4, 5, 7, 9, 11}, mixo{0, 2, 4, 5, 7, 9, 10}, dorian{0, 2, 3, 5, 7, 9, 10},
      minor{0, 2, 3, 5, 7, 8, 10};
  switch (s) {
    case MusicScale::Mixolydian: return mixo;
    case MusicScale::Dorian: return dorian;
    case MusicScale::Minor: return minor;
    default: return major;
  }
}

// Rounds down for negative `a` as well, given a positive `b`, so it pairs with Mod7: index -1
// gives octave -1 and degree 6, the seventh just below the tonic.
int FloorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
int Mod7(int a) { return ((a % 7) + 7) % 7; }

// Rhythms of one bar in sixteenths: x starts a note, - holds it, . rests.
const char* const kMainRhythms[] = {
    "x-x-x-x-x-x-x---", "x--x--x-x-x-x-x-", "x-.xx-x-x-.xx-x-", "x---x-xxx---x-x-", "x-x-xx-xx-x-x---",
    "x--x--x-x-------", "x.x.x-x-x.x.x-x-", "xxx-x-x-xxx-x-x-", "x-x-x-x-x-x-xx--",
};
// These patterns all finish with a note on step 8 held for eight sixteenths, which gives a phrase
// a long last note.
const char* const kEndRhythms[] = {
    "x-x-x---x-------", "x---x---x-------", "x-xx-x--x-------", "x-x-x-x-x-------", "xx-xx-x-x-------",
};

struct Onset {
  int step;
  int len;
};

// Reads exactly 16 characters, so a pattern must be that long. "x--x--x-x-------" becomes {0,3},
// {3,3}, {6,2}, {8,8}; a hold stops at the bar's end.
std::vector<Onset> ParseRhythm(const char* r) {
  std::vector<Onset> out;
  for (int i = 0; i < 16; ++i) {
    if (r[i] != 'x') continue;
    int len = 1;
    while (i + len < 16 && r[i + len] == '-') ++len;
    out.push_back({i, len});
  }
  return out;
}

class Writer {
 public:
  // Keeps a reference to the style, which must outlive the writer. The unsigned arithmetic wraps,
  // spreading neighbouring seeds far apart.
  Writer(const MusicStyle& s, uint32_t seed) : st(s), rng(seed * 747796405u + 2891336453u) {}

  std::vector<Note> notes;
  const MusicStyle& st;
  Rng rng;

  bool Minorish() const { return st.scale == MusicScale::Dorian || st.scale == MusicScale::Minor; }

  // A scale index (0 = the tonic at middle C) to a MIDI note; over a dominant chord in a minor
  // key the seventh is raised, so the melody agrees with the major V.
  float Midi(int idx, int chord) const {
    const auto& iv = Intervals(st.scale);
    // In C major index 9 is 60 + 0 + 12 + 4 = 76, the E an octave above the one next to middle C.
    int semis = 60 + st.key + 12 * FloorDiv(idx, 7) + iv[static_cast<size_t>(Mod7(idx))];
    if (st.scale == MusicScale::Minor && chord == 4 && Mod7(idx) == 6) ++semis;
    return static_cast<float>(semis);
  }
  // Root, third and fifth are 0, 2 and 4 scale steps above the chord's degree, in any octave:
  // index 7 over chord 5 is its third.
  bool ChordTone(int idx, int chord) const {
    const int d = Mod7(idx - chord);
    return d == 0 || d == 2 || d == 4;
  }
  // Searches outwards from idx, and preferDir settles ties, with 0 counting as up. Index 8 over
  // chord 0 becomes 9 going up and 7 going down. A chord tone is at most one step away from any
  // index.
  int NearestChordTone(int idx, int chord, int preferDir) const {
    for (int dist = 0; dist < 4; ++dist) {
      const int a = idx + (preferDir >= 0 ? dist : -dist), b = idx - (preferDir >= 0 ? dist : -dist);
      if (ChordTone(a, chord)) return a;
      if (ChordTone(b, chord)) return b;
    }
    return idx;
  }

  // Each row holds the chord degree of four bars, 0 being the tonic. The count passed to pick must
  // match its table's length. The A rows start on 0, which is where the loop comes back to.
  Progression PickProgression(bool bSection) {
    static const Progression majorA[] = {{0, 4, 5, 3}, {0, 3, 4, 3}, {0, 5, 3, 4},
                                         {0, 3, 0, 4}, {0, 2, 3, 4}, {0, 5, 1, 4}};
    static const Progression majorB[] = {{3, 4, 2, 5}, {3, 0, 3, 4}, {5, 3, 1, 4}, {3, 4, 0, 5}};
    static const Progression mixoA[] = {{0, 6, 3, 0}, {0, 3, 6, 3}, {0, 6, 0, 3}};
    static const Progression mixoB[] = {{3, 6, 0, 6}, {5, 3, 6, 6}};
    static const Progression minorA[] = {{0, 5, 6, 0}, {0, 5, 2, 6}, {0, 6, 5, 6}, {0, 3, 0, 6}};
    static const Progression minorB[] = {{5, 6, 3, 4}, {3, 5, 6, 4}, {2, 6, 5, 4}};
    auto pick = [this](const Progression* list, int n) { return list[rng.Below(n)]; };
    if (Minorish()) return bSection ? pick(minorB, 3) : pick(minorA, 4);
    if (st.scale == MusicScale::Mixolydian) return bSection ? pick(mixoB, 2) : pick(mixoA, 3);
    return bSection ? pick(majorB, 4) : pick(majorA, 6);
  }
  // The last chord before the loop restarts. Mixolydian takes degree 6 because its chord on degree
  // 4 is minor and pulls back to the tonic less strongly.
  int Turnaround() const { return st.scale == MusicScale::Mixolydian ? 6 : 4; }

  // Melody of one bar on a rhythm; `cur` is the last note, carried on.
  std::vector<int> FreshBar(const std::vector<Onset>& rhythm, int chord, int& cur, int dir, bool end, bool tonic) {
    // Limits of the melody in scale steps: in C major, 3 is MIDI 65 and 15 is MIDI 86.
    constexpr int lo = 3, hi = 15;
    std::vector<int> out;
    for (size_t i = 0; i < rhythm.size(); ++i) {
      const int step = rhythm[i].step;
      int next;
      // The bar's first note and notes starting on step 0 or 8 may leap up to three scale steps
      // before settling on a chord tone; the others mostly walk.
      if (i == 0 || step % 8 == 0) {
        // Single steps are listed twice, so each is twice as likely as any other move.
        static const int moves[] = {-2, -1, -1, 0, 1, 1, 2, 3, -3};
        next = NearestChordTone(cur + moves[rng.Below(9)], chord, dir);
      } else {
        const int d = rng.Unit() < 0.7f ? dir : -dir;
        const float r = rng.Unit();
        // One step three times in four, two steps one time in five, otherwise the same note again.
        next = cur + d * (r < 0.75f ? 1 : r < 0.95f ? 2 : 0);
        if (step % 4 == 0 && !ChordTone(next, chord)) next = NearestChordTone(next, chord, d);
      }
      // Notes past a limit are mirrored back inside instead of clamped, so the line turns round:
      // 17 becomes 13 and 1 becomes 5.
      if (next > hi) next -= 2 * (next - hi);
      if (next < lo) next += 2 * (lo - next);
      if (end && i + 1 == rhythm.size()) {
        // Land on the chord's root, or the tonic when the piece comes round.
        const int root = tonic ? 0 : chord;
        // Tries the root in several octaves and keeps the one nearest the previous note, which cur
        // still holds here. For chord 5 after index 9, the choices are 5 and 12, and 12 wins by 3
        // steps to 4.
        int best = next, bestDist = 99;
        for (int o = -14; o <= 28; o += 7)
          if (root + o >= lo && root + o <= hi && std::abs(root + o - cur) < bestDist) {
            best = root + o;
            bestDist = std::abs(root + o - cur);
          }
        next = best;
      }
      out.push_back(next);
      cur = next;
    }
    return out;
  }

  // The same contour moved to another chord, strong beats kept on chord tones.
  std::vector<int> Echo(const std::vector<Onset>& rhythm, const std::vector<int>& src, int fromChord, int toChord,
                        int& cur) {
    // One shift serves the whole bar, chosen so that the first note lands on a tone of the new
    // chord. From chord 0 to 5 a first note of 9 moves to 14, a shift of 5. src must not be empty
    // and must match rhythm note for note.
    const int shift = NearestChordTone(src.front() + (toChord - fromChord), toChord, 0) - src.front();
    std::vector<int> out;
    for (size_t i = 0; i < src.size(); ++i) {
      int v = std::clamp(src[i] + shift, 2, 16);
      if (rhythm[i].step % 4 == 0 && !ChordTone(v, toChord)) v = NearestChordTone(v, toChord, 0);
      out.push_back(v);
    }
    cur = out.back();
    return out;
  }

  // pitches must have an entry for each onset in rhythm. Notes on a beat are louder than those
  // between.
  void AddLead(int bar, const std::vector<Onset>& rhythm, const std::vector<int>& pitches, int chord, bool harmony) {
    for (size_t i = 0; i < rhythm.size(); ++i) {
      const float step = static_cast<float>(bar * 16 + rhythm[i].step);
      const float vel = rhythm[i].step % 4 == 0 ? 1.0f : 0.85f;
      notes.push_back({kLead, step, static_cast<float>(rhythm[i].len), Midi(pitches[i], chord), vel});
      if (harmony && rhythm[i].len >= 2) {
        // The harmony lies two scale steps below, a third. On a beat it must fit the chord: under
        // index 7 over chord 0, the 5 is no chord tone and drops to 4.
        int h = pitches[i] - 2;
        if (rhythm[i].step % 4 == 0 && !ChordTone(h, chord)) h = NearestChordTone(h, chord, -1);
        notes.push_back({kHarmony, step, static_cast<float>(rhythm[i].len), Midi(h, chord), vel});
      }
    }
  }

  // Adds one bar of chords, bass and drums. nextChord matters only to the walking bass, and
  // lastOfSection turns the final beat into a drum fill.
  void AddAccompaniment(int bar, int chord, bool lastOfSection, bool crash, int nextChord) {
    const float b = static_cast<float>(bar * 16);
    const auto& iv = Intervals(st.scale);
    // Chord tones around middle C.
    std::array<float, 4> tones{Midi(chord, chord), Midi(chord + 2, chord), Midi(chord + 4, chord),
                               Midi(chord + 7, chord)};
    // Folds the chord into the octave above middle C plus key, so chords sit close together. In C
    // major, chord 4 is 67, 71, 74, 79 and becomes 67, 71, 62, 67.
    for (float& t : tones)
      if (t > 72.0f + st.key) t -= 12.0f;
    // Sorting makes the arpeggio rise and fall evenly after the folding, and gives the stabs the
    // three lowest tones.
    std::sort(tones.begin(), tones.end());
    if (st.arpeggio) {
      static const int up[] = {0, 1, 2, 3, 2, 1, 0, 1};
      for (int s = 0; s < 16; ++s)
        notes.push_back({kArp, b + s, 1.0f, tones[static_cast<size_t>(up[s % 8])] + 12.0f, s % 4 == 0 ? 1.0f : 0.8f});
    } else {
      // Stabs fall halfway between the beats, on steps 2, 6, 10 and 14.
      for (int s = 2; s < 16; s += 4)
        for (int k = 0; k < 3; ++k) notes.push_back({kStab, b + s, 1.5f, tones[static_cast<size_t>(k)], 1.0f});
    }
    // Bass.
    float root = static_cast<float>(36 + st.key + iv[static_cast<size_t>(Mod7(chord))]);
    if (root > 47.0f + st.key) root -= 12.0f;
    // Measured in the scale rather than fixed at 7 semitones, so a diminished chord gets its own
    // fifth: in C major, degree 6 runs from 71 to 77, which is 6.
    const float fifth = Midi(chord + 4, chord) - Midi(chord, chord);
    switch (st.bassPattern) {
      case 0:
        for (int s = 0; s < 16; s += 2)
          notes.push_back({kBass, b + s, 1.5f, root + ((s / 2) % 2 ? 12.0f : 0.0f), 1.0f});
        break;
      case 1: {
        // Each row is start step, interval and length, where interval 0 is the root, 1 the fifth
        // and 2 the octave.
        const float o[][3] = {{0, 0, 2}, {3, 0, 1}, {6, 1, 2}, {8, 0, 2}, {11, 0, 1}, {12, 1, 2}, {14, 2, 2}};
        for (auto& e : o)
          notes.push_back({kBass, b + e[0], e[2], root + (e[1] == 1 ? fifth : e[1] == 2 ? 12.0f : 0.0f), 1.0f});
        break;
      }
      default: {
        for (int s = 0; s < 14; s += 2) notes.push_back({kBass, b + s, 1.6f, root, s % 4 == 0 ? 1.0f : 0.8f});
        // The bar's last bass note leads into the next chord from a semitone away, from below when
        // that root is higher and otherwise from above. Going from root 36 to 43, it plays 42.
        float next = static_cast<float>(36 + st.key + iv[static_cast<size_t>(Mod7(nextChord))]);
        if (next > 47.0f + st.key) next -= 12.0f;
        notes.push_back({kBass, b + 14, 1.6f, next + (next > root ? -1.0f : 1.0f), 0.9f});
        break;
      }
    }
    // Drums.
    static const char* const kick[] = {"x.......x.x.....", "x...x...x...x...", "x.....x.x.....x."};
    static const char* const snare[] = {"....x.......x...", "....x.......x...", "....x.......x..x"};
    static const char* const hat[] = {"x.x.x.x.x.x.x.x.", "..x...x...x...x.", "xxxxxxxxxxxxxxxx"};
    // Clamped because it indexes the three tables above.
    const int d = std::clamp(st.drumPattern, 0, 2);
    for (int s = 0; s < 16; ++s) {
      // In a fill the last four steps become a snare roll with velocities 0.55, 0.70, 0.85 and
      // 1.0. Hats drop out, and the kick may sound only on step 12.
      const bool fill = lastOfSection && s >= 12;
      if (kick[d][s] == 'x' && !(fill && s > 12)) notes.push_back({kKick, b + s, 1, 0, 1.0f});
      if (fill) {
        notes.push_back({kSnare, b + s, 1, 0, 0.55f + 0.15f * static_cast<float>(s - 12)});
      } else if (snare[d][s] == 'x') {
        notes.push_back({kSnare, b + s, 1, 0, s == 15 ? 0.5f : 1.0f});
      }
      if (hat[d][s] == 'x' && !fill) {
        const bool open = d == 1;
        notes.push_back({open ? kOpenHat : kHat, b + s, 1, 0, s % 4 == 0 ? 1.0f : 0.7f});
      }
    }
    if (crash) notes.push_back({kCrash, b, 1, 0, 1.0f});
  }

  // Lays out sections of four bars. Four sections run A, A, B, then A with a turnaround; with
  // fewer, B is written but not played. The bar count affects no random draw, so a longer loop
  // from the same seed keeps the same tune.
  void WriteLoop() {
    const int sections = std::max(1, st.bars / 4);
    const Progression a = PickProgression(false), bsec = PickProgression(true);
    const int turn = Turnaround();
    // Section A's melody is written once and comes back, so the tune is easy to remember.
    struct Bar {
      std::vector<Onset> rhythm;
      std::vector<int> pitches;
    };
    // Bar 2 repeats the rhythm of bar 0 and echoes its melody, so bar 0 must be written first. cur
    // carries the last pitch from bar to bar, which keeps the line connected.
    auto writeSection = [&](const Progression& prog, bool finalEnd, int& cur) {
      std::array<Bar, 4> bars;
      const char* r0 = kMainRhythms[rng.Below(9)];
      const char* r1 = rng.Unit() < 0.3f ? r0 : kMainRhythms[rng.Below(9)];
      bars[0].rhythm = ParseRhythm(r0);
      bars[1].rhythm = ParseRhythm(r1);
      bars[2].rhythm = bars[0].rhythm;
      bars[3].rhythm = ParseRhythm(kEndRhythms[rng.Below(5)]);
      bars[0].pitches = FreshBar(bars[0].rhythm, prog[0], cur, 1, false, false);
      bars[1].pitches = FreshBar(bars[1].rhythm, prog[1], cur, -1, false, false);
      bars[2].pitches = Echo(bars[2].rhythm, bars[0].pitches, prog[0], prog[2], cur);
      bars[3].pitches = FreshBar(bars[3].rhythm, prog[3], cur, -1, true, finalEnd);
      return bars;
    };
    int cur = 9;
    auto melodyA = writeSection(a, false, cur);
    Progression aEnd = a;
    aEnd[3] = turn;
    // The alternative last bar follows bar 2 of the A melody, so it continues from that bar's
    // final pitch.
    int curEnd = melodyA[2].pitches.back();
    Bar endBar;
    endBar.rhythm = ParseRhythm(kEndRhythms[rng.Below(5)]);
    endBar.pitches = FreshBar(endBar.rhythm, turn, curEnd, 1, true, false);
    // B is heard straight after an ordinary A section and therefore starts from where that one
    // ends.
    int curB = melodyA[3].pitches.back();
    auto melodyB = writeSection(bsec, false, curB);

    for (int sec = 0; sec < sections; ++sec) {
      const bool last = sec == sections - 1;
      const bool isB = sections >= 4 && sec == 2;
      const Progression& prog = isB ? bsec : (last ? aEnd : a);
      for (int i = 0; i < 4; ++i) {
        const int bar = sec * 4 + i;
        const bool harmony = st.harmony && sec >= 2;
        if (isB) {
          AddLead(bar, melodyB[static_cast<size_t>(i)].rhythm, melodyB[static_cast<size_t>(i)].pitches,
                  prog[static_cast<size_t>(i)], harmony);
        } else if (last && i == 3) {
          AddLead(bar, endBar.rhythm, endBar.pitches, turn, harmony);
        } else {
          AddLead(bar, melodyA[static_cast<size_t>(i)].rhythm, melodyA[static_cast<size_t>(i)].pitches,
                  prog[static_cast<size_t>(i)], harmony);
        }
        // After the last bar the next chord is a[0], because the clip loops back to its first bar.
        const int nextChord = i < 3 ? prog[static_cast<size_t>(i) + 1]
                                    : (isB || last ? a[0] : (sections >= 4 && sec == 1 ? bsec[0] : a[0]));
        // Fills close every second section and the last one; a crash opens sections 0, 2, 4 and so
        // on.
        AddAccompaniment(bar, prog[static_cast<size_t>(i)], i == 3 && (sec % 2 == 1 || last), i == 0 && sec % 2 == 0,
                         nextChord);
      }
    }
  }

  // The run takes steps 0 to 7, the two chords start at 8 and 12, and the tonic enters at 16. The
  // longest note ends at step 27, the figure LengthSeconds() uses for a jingle.
  void WriteJingle() {
    // A rising run, two chords that push, and a held tonic with a crash.
    const bool upDown = rng.Unit() < 0.5f;
    const int runA[] = {0, 2, 4, 7, 9, 11, 14, 16}, runB[] = {0, 4, 2, 7, 4, 9, 11, 14};
    const int* run = upDown ? runB : runA;
    for (int i = 0; i < 8; ++i) {
      notes.push_back({kLead, static_cast<float>(i), 1.0f, Midi(run[i], 0), 0.9f});
      notes.push_back({kArp, static_cast<float>(i), 1.0f, Midi(run[i] - 7, 0), 0.7f});
    }
    const int pushA = rng.Unit() < 0.5f ? 3 : 1, pushB = 4;
    // The top line climbs by scale steps through 12 and 13 to the final 14, each a tone of its
    // chord.
    const int topA = NearestChordTone(12, pushA, 1), topB = NearestChordTone(13, pushB, 1);
    notes.push_back({kLead, 8, 3.5f, Midi(topA, pushA), 1.0f});
    notes.push_back({kHarmony, 8, 3.5f, Midi(topA - 2, pushA), 1.0f});
    notes.push_back({kLead, 12, 3.5f, Midi(topB, pushB), 1.0f});
    notes.push_back({kHarmony, 12, 3.5f, Midi(topB - 2, pushB), 1.0f});
    for (int k = 0; k < 3; ++k) {
      notes.push_back({kStab, 8, 3.5f, Midi(pushA + 2 * k, pushA), 1.0f});
      notes.push_back({kStab, 12, 3.5f, Midi(pushB + 2 * k, pushB), 1.0f});
      notes.push_back({kStab, 16, 10.0f, Midi(2 * k, 0), 1.0f});
    }
    const auto& iv = Intervals(st.scale);
    notes.push_back({kBass, 8, 3.5f, static_cast<float>(36 + st.key + iv[static_cast<size_t>(pushA)]), 1.0f});
    notes.push_back({kBass, 12, 3.5f, static_cast<float>(36 + st.key + iv[static_cast<size_t>(pushB)]), 1.0f});
    notes.push_back({kBass, 16, 10.0f, static_cast<float>(36 + st.key), 1.0f});
    notes.push_back({kLead, 16, 11.0f, Midi(14, 0), 1.0f});
    notes.push_back({kHarmony, 16, 11.0f, Midi(11, 0), 1.0f});
    for (int s = 8; s < 16; ++s)
      notes.push_back({kSnare, static_cast<float>(s), 1, 0, 0.4f + 0.07f * static_cast<float>(s - 8)});
    notes.push_back({kKick, 0, 1, 0, 0.9f});
    notes.push_back({kKick, 16, 1, 0, 1.0f});
    notes.push_back({kCrash, 16, 1, 0, 1.0f});
  }
};

// ---- sound of each voice ----

ScoreTone VoiceTone(int v, const MusicStyle& st) {
  // Values are given by position and must follow ScoreTone's field order; rows that stop early
  // leave the remaining fields at their defaults.
  switch (v) {
    case kLead: return {st.lead, st.leadDuty, st.leadCutoff, 0.006f, 0.09f, 0.7f, 0.07f, 0.0065f, 0.14f, 0.30f, 0.05f};
    case kHarmony: return {Waveform::Triangle, 0.5f, 5000.0f, 0.01f, 0.1f, 0.75f, 0.08f, 0.005f, 0.18f, 0.20f, 0.35f};
    case kArp:
      return {Waveform::Square, 0.125f, 4500.0f, 0.002f, 0.07f, 0.25f, 0.04f, 0.0f, 0.0f, 0.085f, -0.4f, 0.0f, 0.7f};
    case kStab:
      return {Waveform::Square, 0.5f, 2200.0f, 0.003f, 0.08f, 0.45f, 0.05f, 0.0f, 0.0f, 0.075f, 0.3f, 0.0f, 0.8f};
    case kBass: return {st.bass, 0.5f, 1400.0f, 0.004f, 0.12f, 0.65f, 0.04f, 0.0f, 0.0f, 0.34f, 0.0f, 0.0f, 0.85f};
    default: return {Waveform::Sine, 0.5f, 20000.0f, 0, 0, 1, 0, 0, 0, 0, 0};
  }
}

ScoreNote SynthNote(size_t start, double holdSeconds, float midi, float vel, const ScoreTone& t) {
  const float fs = static_cast<float>(Composer::kSampleRate);
  ScoreNote n;
  n.at = start;
  const float freq = MidiToHz(midi + t.octave);
  // Cycles per frame: 440 Hz at 44100 frames a second is about 0.00998.
  n.inc = freq / fs;
  n.hold = static_cast<size_t>(holdSeconds * fs);
  n.total = n.hold + static_cast<size_t>(t.release * fs);
  // Equal-power panning: -1 to 1 becomes a quarter circle. The factor 1.414 restores a centred
  // note to its full gain on both sides, while a hard-panned one gets 1.414 on one side and 0 on
  // the other.
  const float a = (std::clamp(t.pan, -1.0f, 1.0f) + 1.0f) * 0.25f * kPi;
  n.gl = std::cos(a) * 1.41421356f * t.gain * vel;
  n.gr = std::sin(a) * 1.41421356f * t.gain * vel;
  // Turns the cutoff into a one-pole low-pass coefficient: 1400 Hz at 44100 gives about 0.18, and
  // higher cutoffs move towards 1.
  n.lpA = 1.0f - std::exp(-2.0f * kPi * t.cutoff / fs);
  return n;
}

// kDrums is both the number of drums rendered in advance and the value that makes Hit() produce a
// crash.
enum Drum { kKickDrum, kSnareDrum, kHatDrum, kOpenHatDrum, kDrums };

constexpr float kCrashSeconds = 1.2f;

// One generator feeds kick, snare, hats and then the crash, so changing how much noise one drum
// uses alters the ones after it.
std::vector<std::vector<float>> MakeDrums(uint32_t seed, Score::NoiseDrum& crash) {
  const float fs = static_cast<float>(Composer::kSampleRate);
  std::vector<std::vector<float>> d(kDrums);
  Rng r(seed ^ 0xD2D2u);
  std::vector<float>& kick = d[kKickDrum];
  kick.resize(static_cast<size_t>(0.22f * fs));
  float ph = 0;
  for (size_t i = 0; i < kick.size(); ++i) {
    const float t = static_cast<float>(i) / fs;
    const float f = 45.0f + 110.0f * std::exp(-t / 0.03f);
    // Phase is accumulated because the pitch keeps falling, from 155 Hz towards 45 Hz; computing
    // it from time and the current frequency would bend the sweep.
    ph += f / fs;
    const float click = i < 60 ? r.Signed() * 0.3f * (1.0f - static_cast<float>(i) / 60.0f) : 0.0f;
    kick[i] = (std::sin(2 * kPi * ph) + click) * std::exp(-t / 0.07f);
  }
  std::vector<float>& snare = d[kSnareDrum];
  snare.resize(static_cast<size_t>(0.18f * fs));
  Svf bp;
  bp.Set(2200.0f, 0.4f, fs);
  float tph = 0;
  for (size_t i = 0; i < snare.size(); ++i) {
    const float t = static_cast<float>(i) / fs;
    float band = 0;
    // Only the band output is wanted here; the call also advances the filter by one sample.
    bp.Low(r.Signed(), &band);
    tph += 190.0f / fs;
    snare[i] = band * 1.6f * std::exp(-t / 0.05f) + 0.5f * std::sin(2 * kPi * tph) * std::exp(-t / 0.03f);
  }
  auto makeHat = [&](std::vector<float>& out, float seconds, float tau) {
    out.resize(static_cast<size_t>(seconds * fs));
    Svf low;
    low.Set(7000.0f, 0.0f, fs);
    for (size_t i = 0; i < out.size(); ++i) {
      const float t = static_cast<float>(i) / fs;
      const float n = r.Signed();
      // Subtracting the low-passed noise leaves the high part, so the filter acts as a high-pass.
      out[i] = (n - low.Low(n)) * std::exp(-t / tau);
    }
  };
  makeHat(d[kHatDrum], 0.05f, 0.012f);
  makeHat(d[kOpenHatDrum], 0.16f, 0.05f);
  // The crash is long and seldom heard: made as it plays, from where the generator stands now.
  crash.rng = r.s;
  crash.low.Set(3500.0f, 0.0f, fs);
  crash.tau = 0.35f;
  return d;
}

// Reads the drum's length from the score, so score.drums must be filled first. Any drum value from
// kDrums up selects noise generator 0, the crash, whose length is fixed in seconds.
ScoreNote Hit(const Score& score, size_t start, int drum, float gain, float pan) {
  ScoreNote n;
  n.at = start;
  if (drum < kDrums) {
    n.drum = drum;
    n.total = score.drums[static_cast<size_t>(drum)].size();
  } else {
    n.noise = 0;
    n.total = static_cast<size_t>(kCrashSeconds * static_cast<float>(Composer::kSampleRate));
  }
  const float a = (pan + 1.0f) * 0.25f * kPi;
  n.gl = std::cos(a) * 1.41421356f * gain;
  n.gr = std::sin(a) * 1.41421356f * gain;
  return n;
}

}  // namespace

MusicStyle Composer::Style(std::string_view name) {
  MusicStyle s;
  s.name = std::string(name);
  if (name == "bouncy") {
    s.bpm = 150;
    s.key = 2;
    s.scale = MusicScale::Major;
    s.lead = Waveform::Square;
    s.leadDuty = 0.5f;
    s.leadCutoff = 4500;
    s.bassPattern = 0;
    s.drumPattern = 1;
    s.arpeggio = false;
    s.swing = 0.1f;
  } else if (name == "sunny") {
    s.bpm = 128;
    s.key = 5;
    s.scale = MusicScale::Mixolydian;
    s.lead = Waveform::Square;
    s.leadDuty = 0.125f;
    s.bassPattern = 1;
    s.drumPattern = 0;
    s.swing = 0.22f;
  } else if (name == "march") {
    s.bpm = 120;
    s.key = 7;
    s.lead = Waveform::Saw;
    s.leadCutoff = 3500;
    s.bassPattern = 1;
    s.drumPattern = 1;
    s.arpeggio = true;
  } else if (name == "drive") {
    s.bpm = 164;
    s.key = 9;
    s.scale = MusicScale::Minor;
    s.lead = Waveform::Saw;
    s.leadCutoff = 4200;
    s.bass = Waveform::Square;
    s.bassPattern = 2;
    s.drumPattern = 2;
    s.arpeggio = true;
  } else if (name == "fanfare") {
    s.bpm = 150;
    s.key = 0;
    s.jingle = true;
    s.bars = 2;
    s.lead = Waveform::Square;
    s.leadDuty = 0.25f;
  } else {
    // An unknown name lands here too and is renamed, so the result reports the style it really
    // uses.
    s.name = "bright";
    s.bpm = 140;
    s.key = 0;
    s.leadDuty = 0.25f;
    s.bassPattern = 1;
    s.drumPattern = 0;
  }
  return s;
}

std::vector<std::string> Composer::StyleNames() { return {"bright", "bouncy", "sunny", "march", "drive", "fanfare"}; }

double Composer::LengthSeconds(const MusicStyle& st) {
  // Length of a sixteenth: 0.1 s at 150 beats a minute, which makes a jingle 2.7 + 1.0 = 3.7 s,
  // the extra second letting the last chord fade.
  const double step = 60.0 / std::max(40.0f, st.bpm) / 4.0;
  if (st.jingle) return 27.0 * step + 1.0;
  return std::max(4, st.bars - st.bars % 4) * 16.0 * step;
}

namespace {
MusicStyle Clamped(MusicStyle st) {
  st.bpm = std::clamp(st.bpm, 40.0f, 240.0f);
  // Rounds down to whole four-bar sections with a minimum of one: 10 bars become 8 and 3 become 4.
  st.bars = std::max(4, st.bars - st.bars % 4);
  return st;
}
}  // namespace

// Applies the same limits as Compose(), so the length known beforehand equals that of the composed
// clip.
size_t Composer::Frames(const MusicStyle& style) {
  return static_cast<size_t>(LengthSeconds(Clamped(style)) * kSampleRate);
}

std::shared_ptr<AudioClip> Composer::Compose(const std::string& clipName, std::string_view style, uint32_t seed) {
  return Compose(clipName, Style(style), seed);
}

std::shared_ptr<AudioClip> Composer::Compose(const std::string& clipName, const MusicStyle& styleIn, uint32_t seed) {
  const MusicStyle st = Clamped(styleIn);
  Writer w(st, seed);
  if (st.jingle)
    w.WriteJingle();
  else
    w.WriteLoop();

  const double stepSec = 60.0 / st.bpm / 4.0;
  const double fs = kSampleRate;
  auto score = std::make_unique<Score>();
  score->frames = Frames(st);
  // Notes in a loop may ring up to two seconds past its end. A jingle needs no tail, since its
  // length already includes a second for ringing.
  score->tail = st.jingle ? 0 : static_cast<size_t>(2.0 * fs);
  score->noise.resize(1);
  // Must follow the resize, as it fills noise[0], and precede the note loop, where Hit() reads the
  // drum lengths.
  score->drums = MakeDrums(seed, score->noise[0]);
  for (int v = 0; v < kKick; ++v) score->tones.push_back(VoiceTone(v, st));
  const size_t end = score->frames + score->tail;
  for (const Note& n : w.notes) {
    double t = n.step * stepSec;
    const int whole = static_cast<int>(n.step);
    // Swing delays the odd sixteenths: at 128 beats a minute a swing of 0.22 moves them about 26
    // ms later.
    if (whole % 2 == 1 && n.step == static_cast<float>(whole)) t += st.swing * stepSec;
    const size_t at = static_cast<size_t>(t * fs);
    // Skipping these also keeps `end - at` below from wrapping round, as both are unsigned.
    if (at >= end) continue;
    ScoreNote note;
    switch (n.voice) {
      case kKick: note = Hit(*score, at, kKickDrum, 0.5f * n.vel, 0.0f); break;
      case kSnare: note = Hit(*score, at, kSnareDrum, 0.3f * n.vel, 0.05f); break;
      case kHat: note = Hit(*score, at, kHatDrum, 0.12f * n.vel, 0.25f); break;
      case kOpenHat: note = Hit(*score, at, kOpenHatDrum, 0.09f * n.vel, 0.25f); break;
      case kCrash: note = Hit(*score, at, kDrums, 0.12f * n.vel, -0.2f); break;
      default: {
        const ScoreTone& tone = score->tones[static_cast<size_t>(n.voice)];
        note = SynthNote(at, n.len * stepSec * tone.gate, n.midi, n.vel, tone);
        note.tone = n.voice;
        note.lead = n.voice == kLead;
        break;
      }
    }
    note.total = std::min(note.total, end - at);
    score->notes.push_back(note);
  }
  score->echo = st.echo;
  // Three sixteenths, so echoes fall in time with the music: about 14175 frames at 140 beats a
  // minute.
  score->echoDelay = static_cast<size_t>(3.0 * stepSec * fs);
  score->echoFeedback = 0.35f;
  score->echoWet = 0.22f;
  score->volume = st.volume;
  score->Finish();
  return std::make_shared<AudioClip>(clipName, std::move(score));
}

}  // namespace engine
