#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Composer.h"
#include "engine/audio/SoundBank.h"
#include "engine/audio/Synth.h"
#include "engine/audio/detail/PackedPcm.h"
#include "engine/audio/detail/Score.h"
#include "engine/audio/detail/ScoreCursor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {
std::shared_ptr<AudioClip> Tone(const std::string& name, float seconds) {
  SynthParams p;
  p.wave = Waveform::Sine;
  p.sustain = seconds;
  p.decay = 0;
  return Synth::MakeClip(name, p);
}

// A source plays the clip for exactly its length.
void ExpectPlaysForItsLength(const std::shared_ptr<AudioClip>& clip) {
  World world;
  auto* s = GameObject::Create("s")->AddComponent<AudioSource>();
  s->setClip(clip);
  s->Play();
  world.Frame(clip->lengthSeconds() - 0.001);
  EXPECT_TRUE(s->isPlaying());
  world.Frame(0.001);
  EXPECT_FALSE(s->isPlaying());
}
}  // namespace

// ---- synthesis ----

TEST(Synth, SameParametersGiveTheSameSamplesAndTheSeedMattersForNoise) {
  SynthParams p = Synth::FromPreset(Synth::Preset::Explosion, 7);
  EXPECT_EQ(Synth::Render(p), Synth::Render(p));
  SynthParams q = p;
  q.seed = 8;
  EXPECT_NE(Synth::Render(p), Synth::Render(q));
  EXPECT_EQ(Synth::Render(Synth::FromPreset(Synth::Preset::Laser, 3)),
            Synth::Render(Synth::FromPreset(Synth::Preset::Laser, 3)));
}

TEST(Synth, LengthFollowsTheEnvelopeAndAFallingSlideEndsAtItsFloor) {
  SynthParams p;
  p.attack = 0.05f;
  p.sustain = 0.2f;
  p.decay = 0.25f;
  EXPECT_NEAR(Synth::Render(p).size(), 0.5 * Synth::kSampleRate, 1.0);

  p.frequency = 800;
  p.slide = -4;          // two octaves down after 0.5 s: 200 Hz
  p.minFrequency = 400;  // reached after 0.25 s
  EXPECT_NEAR(Synth::Render(p).size(), 0.25 * Synth::kSampleRate, 2.0);

  // The length without rendering is the rendered one to the sample, floors, vibrato, repeats and
  // arpeggios included, and for layers that start late or end early.
  std::vector<SynthParams> all{p};
  for (int preset = 0; preset <= static_cast<int>(Synth::Preset::Click); ++preset)
    for (uint32_t seed : {1u, 2u, 9u}) all.push_back(Synth::FromPreset(static_cast<Synth::Preset>(preset), seed));
  SynthParams wobble = p;
  wobble.vibratoDepth = 0.3f;
  wobble.vibratoSpeed = 7;
  wobble.repeatTime = 0.1f;
  wobble.arpTime = 0.05f;
  wobble.arpMultiplier = 0.5f;
  wobble.deltaSlide = -3;
  all.push_back(wobble);
  for (const SynthParams& q : all) EXPECT_EQ(Synth::Frames(q), Synth::Render(q).size());
  const std::vector<SynthLayer> layers{{0.0f, p, 0}, {0.3f, wobble, 0}, {0.05f, all[3], 0}};
  EXPECT_EQ(Synth::Frames(layers), Synth::RenderLayers(layers).size());
  EXPECT_EQ(Synth::Frames(std::vector<SynthLayer>{}), 0u);
}

TEST(Synth, EveryPresetStaysUnderFullScaleEvenWhenPushed) {
  for (int preset = 0; preset <= static_cast<int>(Synth::Preset::Click); ++preset) {
    for (uint32_t seed : {1u, 2u, 99u}) {
      SynthParams p = Synth::FromPreset(static_cast<Synth::Preset>(preset), seed);
      p.volume = 3.0f;  // far too loud on purpose
      p.resonance = 0.9f;
      const auto clip = Synth::MakeClip("x", p);
      EXPECT_LE(clip->Peak(), 1.0f) << preset << " " << seed;
      EXPECT_GT(clip->Rms(), 0.01f) << preset << " " << seed;
    }
  }
  std::vector<SynthLayer> layers(4, SynthLayer{0.0f, Synth::FromPreset(Synth::Preset::PickUp, 1), 0.0f});
  for (auto& l : layers) l.params.volume = 1.0f;
  const auto stacked = Synth::MakeClip("stack", layers, 2);
  EXPECT_EQ(stacked->channels(), 2);
  EXPECT_LE(stacked->Peak(), 1.0f);
}

TEST(Composer, EveryStyleIsALoudEnoughUnclippedPieceOfTheStatedLength) {
  for (const std::string& name : Composer::StyleNames()) {
    const MusicStyle style = Composer::Style(name);
    const auto clip = Composer::Compose(name, style, 5);
    EXPECT_EQ(clip->channels(), 2) << name;
    EXPECT_EQ(clip->frequency(), 44100) << name;
    EXPECT_NEAR(clip->lengthSeconds(), Composer::LengthSeconds(style), 1e-3) << name;
    if (style.jingle)
      EXPECT_LT(clip->length(), 6.0f) << name;
    else
      EXPECT_TRUE(clip->length() >= 20.0f && clip->length() <= 40.0f) << name << " " << clip->length();
    EXPECT_LE(clip->Peak(), 1.0f) << name;
    EXPECT_GT(clip->Rms(), 0.08f) << name;  // music, not a whisper
    // No constant offset (it would thump at every start and stop).
    double mean = 0;
    for (float s : clip->samples()) mean += s;
    EXPECT_LT(std::fabs(mean / static_cast<double>(clip->samples().size())), 0.01) << name;
  }
}

TEST(Composer, TheSameSeedRepeatsAndAnotherSeedWritesAnotherTune) {
  const auto a = Composer::Compose("a", "bouncy", 11);
  const auto b = Composer::Compose("b", "bouncy", 11);
  const auto c = Composer::Compose("c", "bouncy", 12);
  EXPECT_EQ(a->samples(), b->samples());
  EXPECT_NE(a->samples(), c->samples());
  EXPECT_EQ(Composer::Style("no such style").name, "bright");
}

// Music is rendered block by block as it plays: these are the samples of each style made whole,
// before it was, so any difference in the rendering shows.
TEST(Composer, EachStyleGivesTheSamplesItAlwaysGave) {
  struct Case {
    const char* style;
    uint32_t seed;
    uint64_t hash;
  };
  const Case cases[] = {{"bright", 11, 0x7edbaf3b9ec4d4ecull}, {"bouncy", 5, 0xfac498eb21595ba6ull},
                        {"sunny", 11, 0x37997a91c6e7dbddull}, {"march", 5, 0x0b0df040ff2b4db6ull},
                        {"drive", 11, 0x7f57c6b935edea3eull}, {"fanfare", 5, 0xd183049bffe7d4eeull}};
  for (const Case& c : cases) {
    uint64_t h = 1469598103934665603ull;
    for (int16_t v : Composer::Compose("m", c.style, c.seed)->ToPcm16()) {
      h ^= static_cast<uint16_t>(v);
      h *= 1099511628211ull;
    }
    EXPECT_EQ(h, c.hash) << c.style << " " << c.seed;
  }
}

// The mixer asks for the blocks in order, skips ahead when a play starts part-way and goes
// back to the top at a loop: each is the same block of the whole piece.
TEST(Composer, AnyBlockOfAPieceIsThatPartOfTheWhole) {
  const MusicStyle style = Composer::Style("sunny");
  const auto clip = Composer::Compose("m", style, 4);
  const std::vector<int16_t> whole = clip->ToPcm16();
  ASSERT_EQ(whole.size(), Composer::Frames(style) * 2);
  ASSERT_NE(clip->score(), nullptr);
  ScoreCursor cursor(*clip->score());
  const size_t last = cursor.blocks() - 1;
  for (const size_t b : {size_t{0}, size_t{1}, size_t{7}, size_t{8}, last, size_t{0}, size_t{3}, size_t{2}}) {
    const size_t from = b * ScoreCursor::kBlockFrames;
    const size_t n = std::min(ScoreCursor::kBlockFrames, whole.size() / 2 - from);
    const int16_t* block = cursor.Block(b);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(std::equal(block, block + n * 2, whole.begin() + static_cast<long>(from * 2))) << "block " << b;
  }
  EXPECT_EQ(cursor.Block(last + 1), nullptr);
}

TEST(Composer, TheLoopJoinsWithoutAJump) {
  // The last frame leads into the first one as smoothly as neighbouring frames inside the piece.
  const auto clip = Composer::Compose("loop", "bright", 3);
  const auto& s = clip->samples();
  const size_t n = s.size();
  float largestInside = 0;
  for (size_t i = 2; i < n; ++i) largestInside = std::max(largestInside, std::fabs(s[i] - s[i - 2]));
  EXPECT_LE(std::fabs(s[0] - s[n - 2]), largestInside);
  EXPECT_LE(std::fabs(s[1] - s[n - 1]), largestInside);
}

// ---- sources on the engine's real clock ----

class AudioSourceTest : public ::testing::Test {
 protected:
  World world;
  AudioSource* source = nullptr;
  void SetUp() override {
    source = GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->setPlayOnAwake(false);
    source->setClip(Tone("tone", 1.0f));
  }
};

TEST_F(AudioSourceTest, PlaysForExactlyTheClipsLengthOfRealTimeWhateverTheTimeScale) {
  Time::setTimeScale(0.0f);  // paused game: music and sounds go on
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  world.Frame(0.25);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.25f, 1e-6);
  world.Frame(0.75 - 1e-6);
  EXPECT_TRUE(source->isPlaying());
  world.Frame(1e-6);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopNeverEndsAndItsTimeWraps) {
  source->setLoop(true);
  source->Play();
  world.RunFor(10.25, 0.05);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.25f, 1e-4);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  world.Frame(0.1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SettingTheTimeJumpsWhilePlayingAndSetsTheStartWhileStopped) {
  source->setTime(0.8f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0.8f);
  source->Play();
  world.Frame(0.1);
  EXPECT_NEAR(source->time(), 0.9f, 1e-5);
  world.Frame(0.1);
  EXPECT_FALSE(source->isPlaying());  // 0.2 s were left

  source->Play();  // a new play starts from the beginning
  world.Frame(0.5);
  source->setTime(0.25f);
  world.Frame(0.5);
  EXPECT_NEAR(source->time(), 0.75f, 1e-5);
  world.Frame(0.25);
  EXPECT_FALSE(source->isPlaying());

  source->setTime(5.0f);  // past the end: clamped
  EXPECT_FLOAT_EQ(source->time(), 1.0f);
  source->setTime(0.5f);
  source->Stop();  // stopping forgets the start position
  EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, ALoopStartedMidClipCarriesOnAcrossTheWrap) {
  source->setLoop(true);
  source->setTime(0.75f);
  source->Play();
  world.RunFor(0.5, 0.05);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.25f, 1e-4);
  source->setLoop(false);  // finishes the pass it is in
  world.RunFor(0.7, 0.05);
  EXPECT_TRUE(source->isPlaying());
  world.RunFor(0.1, 0.05);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PlayAtStartFollowsTheObjectAndNothingPlaysWithoutAClip) {
  GameObject* g = GameObject::Create("jukebox");
  g->SetActive(false);
  auto* s = g->AddComponent<AudioSource>();
  s->setClip(Tone("t", 2.0f));
  EXPECT_FALSE(s->isPlaying());
  g->SetActive(true);
  EXPECT_TRUE(s->isPlaying());
  g->SetActive(false);
  EXPECT_FALSE(s->isPlaying());

  source->setClip(nullptr);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  // Changing the clip stops the old one; volume is kept in range.
  source->setClip(Tone("a", 1.0f));
  source->Play();
  source->setClip(Tone("b", 1.0f));
  EXPECT_FALSE(source->isPlaying());
  source->setVolume(1.7f);
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
  source->setVolume(-1.0f);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);
}

TEST_F(AudioSourceTest, ACopyKeepsTheSettingsAndStartsSilent) {
  source->setLoop(true);
  source->setVolume(0.4f);
  source->Play();
  GameObject* copy = GameObject::Instantiate(*source->gameObject());
  auto* c = copy->GetComponent<AudioSource>();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->loop());
  EXPECT_FLOAT_EQ(c->volume(), 0.4f);
  EXPECT_EQ(c->clip(), source->clip());
  EXPECT_FALSE(c->isPlaying());
  EXPECT_TRUE(source->isPlaying());
}

// ---- mixer ----

TEST(Audio, WithNoUsableDeviceTheMixerFallsBackToTheDummyDriver) {
  Audio::Close();
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  ASSERT_TRUE(Audio::Open());
  EXPECT_EQ(Audio::DriverName(), "dummy");
  EXPECT_GT(Audio::DeviceFrequency(), 0);

  // Sources really play on it, and keep the engine's timing.
  World world;
  auto* s = GameObject::Create("s")->AddComponent<AudioSource>();
  s->setClip(Tone("t", 0.5f));
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  world.Frame(0.5);
  EXPECT_FALSE(s->isPlaying());

  // A clip converted for one opening of the mixer converts again for the next.
  Audio::Close();
  EXPECT_FALSE(Audio::IsOpen());
  s->Play();
  EXPECT_TRUE(Audio::IsOpen());
  EXPECT_TRUE(s->isPlaying());
  s->Stop();
}

// What the device is given while `play` starts sounds and 300 ms pass: SDL's disk driver writes
// it to a file of the test's own (tests run side by side), in the mixer's format (stereo floats).
std::vector<float> Heard(const std::function<void(World&)>& play) {
  const std::string out = std::string(BM_TEST_OUTPUT_DIR) + "/mixer-" +
                          ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".raw";
  std::remove(out.c_str());
  Audio::Close();
  SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
  SDL_setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
  SDL_setenv("SDL_DISKAUDIODELAY", "1", 1);
  EXPECT_TRUE(Audio::Open());
  EXPECT_EQ(Audio::DriverName(), "disk");
  {
    World world;
    play(world);
    SDL_Delay(300);
    Audio::Close();
  }
  SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::ifstream in(out, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<float> samples(bytes.size() / sizeof(float));
  std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
  return samples;
}

TEST(Audio, TheMixerAddsUpPlayingClipsFromTheirOwnSamples) {
  const std::vector<float> samples = Heard([](World&) {
    auto* a = GameObject::Create("a")->AddComponent<AudioSource>();
    auto* b = GameObject::Create("b")->AddComponent<AudioSource>();
    // A constant level is easy to find again: 0.25 at half volume, and 0.2 beside it.
    a->setClip(std::make_shared<AudioClip>("flat", std::vector<float>(4410, 0.25f)));
    b->setClip(std::make_shared<AudioClip>("flat2", std::vector<float>(2205, 0.4f)));
    a->Play();
    b->setVolume(0.5f);
    b->Play();
  });
  int both = 0, first = 0, other = 0;
  for (float v : samples) {
    if (std::fabs(v - 0.45f) < 1e-4f) ++both;
    else if (std::fabs(v - 0.25f) < 1e-4f) ++first;
    else if (v != 0) ++other;
  }
  // Stereo frames: the short clip ends halfway through the long one.
  EXPECT_EQ(both, 2205 * 2);
  EXPECT_EQ(first, 2205 * 2);
  EXPECT_EQ(other, 0);
}

// 16-bit samples that are hard to pack: a tune, noise on it, full-scale jumps between the two
// extremes and a length that ends part-way through a block.
std::vector<int16_t> Awkward(size_t frames, int channels, uint32_t seed) {
  std::vector<int16_t> pcm(frames * static_cast<size_t>(channels));
  uint32_t r = seed;
  for (size_t f = 0; f < frames; ++f)
    for (int c = 0; c < channels; ++c) {
      r = r * 1664525u + 1013904223u;
      double v = 12000 * std::sin(0.03 * static_cast<double>(f) * (c + 1)) + static_cast<int>(r >> 24) - 128;
      if (f / 700 % 5 == 3) v = (f % 2) ? 32767 : -32768;
      pcm[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] = static_cast<int16_t>(v);
    }
  return pcm;
}

TEST(PackedPcm, UnpacksToTheSameSamplesBlockByBlockAndTakesLessRoomForMusic) {
  struct Case {
    size_t frames;
    int channels;
  };
  for (const Case c : {Case{1, 1}, Case{1023, 2}, Case{5 * PackedPcm::kBlockFrames + 17, 2}, Case{3000, 1}}) {
    const std::vector<int16_t> pcm = Awkward(c.frames, c.channels, static_cast<uint32_t>(c.frames));
    const PackedPcm packed(pcm.data(), c.frames, c.channels);
    EXPECT_EQ(packed.UnpackAll(), pcm) << c.frames << " frames, " << c.channels << " channels";
    // Any block alone, as the mixer asks for them.
    const size_t last = packed.blocks() - 1;
    std::vector<int16_t> block(PackedPcm::kBlockFrames * 2);
    const size_t n = packed.Unpack(last, block.data());
    EXPECT_EQ(n, c.frames - last * PackedPcm::kBlockFrames);
    EXPECT_TRUE(std::equal(block.begin(), block.begin() + static_cast<long>(n) * c.channels,
                           pcm.begin() + static_cast<long>(last * PackedPcm::kBlockFrames) * c.channels));
  }
  const std::vector<int16_t> music = Composer::Compose("m", "bright", 11)->ToPcm16();
  const PackedPcm packed(music.data(), music.size() / 2, 2);
  EXPECT_EQ(packed.UnpackAll(), music);
  EXPECT_LT(packed.bytes(), music.size() * 2 * 3 / 4);
}

// What the device gets from a 16-bit clip, packed or a score rendered as it plays, is its samples
// as they were, from the start or from a point in the middle (for a score, within the ringing
// its end adds to its start and after it).
TEST(Audio, TheMixerPlaysPackedSamplesAndScoresAsTheyWere) {
  const auto packedClip = std::make_shared<AudioClip>("tune", Awkward(3 * 44100, 2, 7), 2);
  const auto scoreClip = Composer::Compose("music", "drive", 3);
  struct Case {
    std::shared_ptr<AudioClip> clip;
    float start;
  };
  for (const Case& c : {Case{packedClip, 0.0f}, Case{packedClip, 1.0f}, Case{scoreClip, 0.0f}, Case{scoreClip, 1.0f},
                        Case{scoreClip, 7.5f}}) {
    const float start = c.start;
    const std::vector<int16_t> pcm = c.clip->ToPcm16();
    const std::vector<float> heard = Heard([&](World&) {
      auto* a = GameObject::Create("a")->AddComponent<AudioSource>();
      a->setClip(c.clip);
      a->setTime(start);
      a->Play();
    });
    auto expected = [&](size_t i) { return std::clamp(static_cast<float>(pcm[i]) * (1.0f / 32767.0f), -1.f, 1.f); };
    // The device may run a little before the play starts, and the start is a frame either way.
    size_t lead = 0;
    while (lead < heard.size() && heard[lead] == 0) ++lead;
    lead -= lead % 2;
    size_t first = SIZE_MAX;
    for (size_t f = static_cast<size_t>(start * 44100) - (start > 0 ? 2 : 0); f <= static_cast<size_t>(start * 44100) + 2; ++f)
      if (first == SIZE_MAX && heard[lead] == expected(f * 2) && heard[lead + 1] == expected(f * 2 + 1)) first = f * 2;
    ASSERT_NE(first, SIZE_MAX) << c.clip->name() << " from " << start << " s";
    size_t wrong = 0, compared = 0;
    for (size_t i = 0; lead + i < heard.size() && first + i < pcm.size(); ++i, ++compared)
      wrong += heard[lead + i] != expected(first + i);
    EXPECT_GT(compared, 2u * PackedPcm::kBlockFrames * 3);
    EXPECT_EQ(wrong, 0u) << c.clip->name() << " from " << start << " s";
  }
}

TEST(Audio, HeadlessOpensNoDeviceAndMusicIsSilenceOfItsFullLength) {
  Audio::Close();
  SoundBank::Clear();
  Audio::SetHeadless(true);
  EXPECT_FALSE(Audio::Open());
  EXPECT_FALSE(SDL_WasInit(SDL_INIT_AUDIO));
  const MusicStyle style = Composer::Style("march");
  SoundBank::RegisterMusic("Test/march", style, 5);
  auto request = SoundBank::GetAsync("Test/march");
  while (!request->isDone()) std::this_thread::yield();
  const auto quiet = request->clip();
  ASSERT_NE(quiet, nullptr);
  EXPECT_TRUE(quiet->samples().empty());

  ExpectPlaysForItsLength(quiet);  // as long as the music lasts

  Audio::SetHeadless(false);
  SoundBank::Clear();
  const auto heard = Composer::Compose("Test/march", style, 5);
  EXPECT_EQ(quiet->frames(), heard->frames());
  EXPECT_EQ(quiet->channels(), heard->channels());
}

TEST(Audio, HeadlessEffectsKeepTheirLengthAndAreTheSameSoundWhenRead) {
  Audio::Close();
  SoundBank::Clear();
  const SynthParams laser = Synth::FromPreset(Synth::Preset::Laser, 3);
  const std::vector<SynthLayer> layers{{0.0f, Synth::FromPreset(Synth::Preset::Jump, 2), 0},
                                       {0.12f, laser, 0}};
  Audio::SetHeadless(true);
  SoundBank::RegisterEffect("Test/laser", laser);
  SoundBank::RegisterEffect("Test/layers", layers);
  const auto quiet = SoundBank::Get("Test/laser");
  const auto quietLayers = SoundBank::Get("Test/layers");
  auto request = SoundBank::GetAsync("Test/layers");
  ASSERT_TRUE(request->isDone()) << "made at once, on no thread";
  EXPECT_EQ(request->clip(), quietLayers);

  ExpectPlaysForItsLength(quietLayers);  // as when it is heard
  Audio::SetHeadless(false);

  const auto heard = Synth::MakeClip("Test/laser", laser);
  const auto heardLayers = Synth::MakeClip("Test/layers", layers);
  EXPECT_EQ(quiet->frames(), heard->frames());
  EXPECT_EQ(quietLayers->frames(), heardLayers->frames());
  // Heard effects keep 16 bits: read, the quiet one is the same sound at those bits.
  EXPECT_EQ(quiet->ToPcm16(), heard->ToPcm16()) << "read, it is rendered as it would have been";
  EXPECT_EQ(quietLayers->ToPcm16(), heardLayers->ToPcm16());
  SoundBank::Clear();
}

// ---- named clips ----

TEST(SoundBank, AClipIsMadeOnceAndFoundByNameAsAResource) {
  SoundBank::Clear();
  int made = 0;
  SoundBank::Register("Test/beep", [&made] {
    ++made;
    return Tone("Test/beep", 0.2f);
  });
  const auto a = SoundBank::Get("Test/beep");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->name(), "Test/beep");
  EXPECT_EQ(SoundBank::Get("Test/beep"), a);
  EXPECT_EQ(Resources::Load<AudioClip>("Test/beep"), a);
  EXPECT_EQ(made, 1);
  auto req = SoundBank::GetAsync("Test/beep");
  EXPECT_TRUE(req->isDone());
  EXPECT_EQ(req->clip(), a);

  LogCapture log;
  EXPECT_EQ(SoundBank::Get("Test/none"), nullptr);
  EXPECT_TRUE(log.Contains("Test/none"));
  auto missing = SoundBank::GetAsync("Test/none");
  EXPECT_TRUE(missing->isDone());
  EXPECT_EQ(missing->clip(), nullptr);
  SoundBank::Clear();
}

TEST(SoundBank, ABackgroundLoadEndsWithTheSameClipAsADirectOne) {
  SoundBank::Clear();
  SoundBank::RegisterEffect("Test/coin", Synth::FromPreset(Synth::Preset::PickUp, 4));
  SoundBank::RegisterMusic("Test/tune", Composer::Style("fanfare"), 2);
  auto coin = SoundBank::GetAsync("Test/coin");
  auto tune = SoundBank::GetAsync("Test/tune");
  while (!coin->isDone() || !tune->isDone()) std::this_thread::yield();
  ASSERT_NE(tune->clip(), nullptr);
  EXPECT_EQ(tune->clip(), SoundBank::Get("Test/tune"));
  EXPECT_EQ(coin->clip()->ToPcm16(), Synth::ToPcm16(Synth::Render(Synth::FromPreset(Synth::Preset::PickUp, 4))));
  SoundBank::Clear();
}

TEST(SoundBank, UnloadingForgetsOnlyTheClipsNothingElseHolds) {
  SoundBank::Clear();
  int made = 0;
  for (const char* name : {"Test/kept", "Test/dropped"})
    SoundBank::Register(name, [&made, name] {
      ++made;
      return Tone(name, 0.1f);
    });
  auto kept = SoundBank::Get("Test/kept");
  std::weak_ptr<AudioClip> dropped = SoundBank::Get("Test/dropped");
  SoundBank::UnloadUnused();
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(SoundBank::Get("Test/kept"), kept);
  EXPECT_EQ(made, 2);
  ASSERT_NE(SoundBank::Get("Test/dropped"), nullptr);  // made again on demand
  EXPECT_EQ(made, 3);
  SoundBank::Clear();
}
