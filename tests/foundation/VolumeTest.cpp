/*
 * Covers sound from the stored volume levels down to the single source that plays. A level change
 * is written to storage and announced through events, which controllers on game objects follow,
 * while the music player gets its new level directly. Interface clicks share one player that
 * ignores a new sound while the last is still running, and sounds played on enable are limited per
 * clip name by a shared count. Clip lengths and frame steps are chosen together, so a sound's end
 * falls at a known point of a test. Storage stays in memory and is swapped in before anything
 * reads a level.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Button.h"
#include "foundation/AudioSourceVolumeController.h"
#include "foundation/ButtonAudio.h"
#include "foundation/EventManager.h"
#include "foundation/GameSounds.h"
#include "foundation/GuiAudio.h"
#include "foundation/MusicPlayer.h"
#include "foundation/SceneSetup.h"
#include "foundation/SoundOnEnable.h"
#include "foundation/VolumeManager.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using Type = VolumeManager::TypeVolume;

namespace {

// A mono clip at 100 samples a second, so one second is 100 samples. Its content is irrelevant;
// the tests use its length, and its name, under which sounds on enable are counted.
std::shared_ptr<AudioClip> Silence(const std::string& name, float seconds) {
  return std::make_shared<AudioClip>(name, std::vector<float>(static_cast<size_t>(seconds * 100), 0.0f), 1, 100);
}

// Gives each test its own storage, world and event log. The store is declared before the world, so
// it is destroyed after it.
class VolumeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous = engine::Storage::SetCurrent(&store);
    CreateSceneEventManager();
    // Records event names in dispatch order, which lets tests check the order as well as the set.
    EventManager::SetDispatchObserver([this](const std::string& e) { events.push_back(e); });
  }
  void TearDown() override {
    // The observer writes to a member that is destroyed before the world, so it has to be gone by
    // then.
    EventManager::SetDispatchObserver(nullptr);
    engine::Storage::SetCurrent(previous);
  }
  engine::Storage store;  // not opened: memory only
  engine::Storage* previous = nullptr;
  engine::World world;
  std::vector<std::string> events;
};

}  // namespace

TEST_F(VolumeTest, LevelsDefaultTo1And08AndAreReadFromStorageEachTime) {
  EXPECT_FLOAT_EQ(VolumeManager::GetVolume(Type::SOUND), 1.0f);
  EXPECT_FLOAT_EQ(VolumeManager::GetVolume(Type::MUSIC), 0.8f);
  // Written straight to storage, bypassing SetVolume. The new level shows at once, so no copy of
  // it is kept in between.
  store.SetFloat("level_volume_sound", 0.25f);
  store.SetFloat("level_volume_music", 0.5f);
  EXPECT_FLOAT_EQ(VolumeManager::GetVolume(Type::SOUND), 0.25f);
  EXPECT_FLOAT_EQ(VolumeManager::GetVolume(Type::MUSIC), 0.5f);
  EXPECT_EQ(VolumeManager::types().at(Type::SOUND), "level_volume_sound");
  EXPECT_EQ(VolumeManager::types().at(Type::MUSIC), "level_volume_music");

  AudioSource* s = GameObject::Create("s")->AddComponent<AudioSource>();
  VolumeManager::InitLevelVolume(s, Type::MUSIC);
  EXPECT_FLOAT_EQ(s->volume(), 0.5f);
  VolumeManager::InitLevelVolume(nullptr, Type::SOUND);  // nothing to set
}

TEST_F(VolumeTest, ASoundChangeIsStoredAnnouncedAndFollowedByControlledSources) {
  GameObject* loud = GameObject::Create("loud");
  auto* a = loud->AddComponent<AudioSource>();
  auto* b = loud->AddComponent<AudioSource>();
  // One controller serves all the sources on its object, here both a and b.
  loud->AddComponent<AudioSourceVolumeController>();
  AudioSource* other = GameObject::Create("other")->AddComponent<AudioSource>();
  other->setVolume(0.9f);

  VolumeManager::SetVolume(Type::SOUND, 0.3f);
  EXPECT_FLOAT_EQ(store.GetFloat("level_volume_sound", -1), 0.3f);
  // The event for the sound level goes out before the general one. Listeners that need just one of
  // the two can rely on that order.
  EXPECT_EQ(events, (std::vector<std::string>{"change_level_volume_sound", "change_level_volume_any"}));
  EXPECT_FLOAT_EQ(a->volume(), 0.3f);
  EXPECT_FLOAT_EQ(b->volume(), 0.3f);
  EXPECT_FLOAT_EQ(other->volume(), 0.9f);  // no controller on it

  loud->SetActive(false);  // a disabled controller no longer follows
  VolumeManager::SetVolume(Type::SOUND, 0.6f);
  EXPECT_FLOAT_EQ(a->volume(), 0.3f);
  // No event is sent here. Enabling alone reads the stored level, which brings the source from 0.3
  // to 0.6.
  loud->SetActive(true);  // and catches up when enabled again
  EXPECT_FLOAT_EQ(a->volume(), 0.6f);
}

TEST_F(VolumeTest, AMusicChangeGoesToThePlayerAtOnceAndOnlyAnnouncesAnyChange) {
  GameObject* p = GameObject::Create("MusicPlayer");
  p->AddComponent<AudioSource>();
  p->AddComponent<MusicPlayer>();
  VolumeManager::SetVolume(Type::MUSIC, 0.5f);
  EXPECT_FLOAT_EQ(store.GetFloat("level_volume_music", -1), 0.5f);
  EXPECT_FLOAT_EQ(MusicPlayer::instance()->audioSource->volume(), 0.5f);
  // Unlike a sound change, no event of its own is sent for music, so code that follows the music
  // level has to listen for the general one.
  EXPECT_EQ(events, (std::vector<std::string>{"change_level_volume_any"}));
}

// ---- interface sounds ----

TEST_F(VolumeTest, GuiAudioPlaysOneInterfaceSoundAtATimeAtTheSoundLevel) {
  store.SetFloat("level_volume_sound", 0.4f);
  GuiAudio::Button();  // no player yet: nothing happens

  GameObject* g = GameObject::Create("GuiAudio");
  auto* gui = g->AddComponent<GuiAudio>();
  ASSERT_EQ(GuiAudio::instance(), gui);
  AudioSource* src = gui->audioSource;
  ASSERT_NE(src, nullptr);
  EXPECT_FALSE(src->playOnAwake());
  ASSERT_NE(gui->audioButton, nullptr);
  EXPECT_EQ(gui->audioButton->name(), "button");
  // Replaces the game's clips with ones of exactly 0.3 s, so the steps of 0.1 s and 0.2 s below
  // end just when the first click does.
  gui->audioButton = Silence("button", 0.3f);
  gui->audioLocked = Silence("locked", 0.3f);

  GuiAudio::Button();
  EXPECT_TRUE(src->isPlaying());
  // The level was stored before the player existed, and the click still plays at 0.4.
  EXPECT_FLOAT_EQ(src->volume(), 0.4f);
  world.Frame(0.1);
  GuiAudio::Locked();  // a second press within the first click: ignored
  EXPECT_EQ(src->clip()->name(), "button");
  // Together with the 0.1 s before, the click has now run its full 0.3 s and the player is free
  // for the next sound.
  world.Frame(0.2);
  GuiAudio::Locked();
  EXPECT_EQ(src->clip()->name(), "locked");
  EXPECT_TRUE(src->isPlaying());

  // A second player destroys itself; the first stays.
  GameObject* dup = GameObject::Create("GuiAudio2");
  dup->AddComponent<GuiAudio>();
  EXPECT_FALSE(dup->alive());
  EXPECT_EQ(GuiAudio::instance(), gui);
}

TEST_F(VolumeTest, GameSoundsAreRegisteredByNameAndAllRenderUnclipped) {
  GameSounds::Register();
  // Walks the registered names, so a newly added effect is checked without touching this test. The
  // lower bound on the peak catches an effect that renders as near silence, the upper one
  // clipping.
  for (const std::string& name : GameSounds::EffectNames()) {
    auto clip = engine::SoundBank::Get(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name(), name);
    EXPECT_LE(clip->Peak(), 1.0f) << name;
    EXPECT_GT(clip->Peak(), 0.05f) << name;
    EXPECT_TRUE(clip->length() > 0.02f && clip->length() < 5.0f) << name << " " << clip->length();
  }
  // These names are loaded through Resources and not from the bank, which shows that registered
  // sounds can be found by the paths that loading code uses.
  for (const char* n :
       {"button", "locked", "cash", "noMoney", "Audio/Commics/SPIT", "Audio/Commics/PHONE_VIBRATE",
        "Audio/AroundWorld/Weather/RAIN", "Audio/AroundWorld/SpecialEffects/TELEPORT",
        "Audio/AroundWorld/SpecialEffects/STONE_SLIDE", "Audio/AroundWorld/SpecialEffects/STONE_SLIDE_REVERSE"})
    EXPECT_NE(engine::Resources::Load<AudioClip>(n), nullptr) << n;
  for (const std::string& t : GameSounds::MenuTracks()) EXPECT_TRUE(engine::SoundBank::Has("Music/" + t)) << t;
  for (const std::string& t : GameSounds::LevelTracks()) EXPECT_TRUE(engine::SoundBank::Has("Music/" + t)) << t;
  for (const std::string& t : GameSounds::BossLevelTracks()) EXPECT_TRUE(engine::SoundBank::Has("Music/" + t)) << t;
  // Tracks are listed without their folder, so the prefix has to be added for a lookup.
  auto jingle = engine::Resources::Load<AudioClip>("Music/" + GameSounds::NewRankTracks().front());
  ASSERT_NE(jingle, nullptr);
  EXPECT_LT(jingle->length(), 6.0f);
}

// A headless run plays each effect for exactly as long as a heard one, though nothing renders it.
TEST_F(VolumeTest, EveryEffectLastsAsLongHeadlessAsHeard) {
  GameSounds::Register();
  std::vector<size_t> heard;
  for (const std::string& name : GameSounds::EffectNames()) heard.push_back(engine::SoundBank::Get(name)->frames());
  // Without this the headless pass would get back the clips made above and compare them with
  // themselves.
  engine::SoundBank::DropCache();
  engine::Audio::SetHeadless(true);
  for (size_t i = 0; i < heard.size(); ++i) {
    const std::string& name = GameSounds::EffectNames()[i];
    // Compares frame counts and not seconds, so a difference of one sample is noticed.
    EXPECT_EQ(engine::SoundBank::Get(name)->frames(), heard[i]) << name;
  }
  // The switch and the cache are shared by the whole process. Both are put back, so that later
  // tests get rendered clips again.
  engine::Audio::SetHeadless(false);
  engine::SoundBank::DropCache();
}

// ---- sounds on enable ----

namespace {
// Several objects that play the same one-second clip when enabled. The two vectors run in
// parallel: sounds[i] sits on objects[i].
struct Copies {
  std::shared_ptr<AudioClip> clip = Silence("pop", 1.0f);
  std::vector<GameObject*> objects;
  std::vector<SoundOnEnable*> sounds;
  // Made inactive, with the clip set, as a scene template would hold them.
  void Make(int n) {
    for (int i = 0; i < n; ++i) {
      GameObject* g = GameObject::Create("pop" + std::to_string(i));
      // Enabling is what starts the sound, so the object has to be inactive before the component
      // is added; otherwise it would be enabled before its clip is set.
      g->SetActive(false);
      auto* s = g->AddComponent<SoundOnEnable>();
      s->audio = clip;
      objects.push_back(g);
      sounds.push_back(s);
    }
  }
  int Playing() const {
    int n = 0;
    // The source pointer is tested first because a copy that has not been enabled may not have one
    // yet.
    for (auto* s : sounds) n += s->audioSource && s->audioSource->isPlaying();
    return n;
  }
};
// Looks the name up without inserting it, since a test below checks that a finished clip leaves no
// entry behind.
int Count(const std::string& name) {
  auto it = SoundOnEnable::NumSounds().find(name);
  return it == SoundOnEnable::NumSounds().end() ? 0 : it->second;
}
}  // namespace

TEST_F(VolumeTest, AtMostThreeCopiesOfOneClipPlayAndAFinishedCopyMakesRoom) {
  Copies c;
  c.Make(4);
  c.objects[0]->SetActive(true);
  // Gives the first copy a lead of half a second, so that it ends at 1.0 s while the other two run
  // on to 1.5 s.
  world.Frame(0.5);
  for (int i = 1; i < 4; ++i) c.objects[static_cast<size_t>(i)]->SetActive(true);
  // Three of the four play. The last one enabled found the limit reached: it stays silent and is
  // not queued for later.
  EXPECT_EQ(c.Playing(), 3);
  EXPECT_FALSE(c.sounds[3]->audioSource->isPlaying());
  EXPECT_EQ(Count("pop"), 3);

  world.RunFor(0.5, 0.05);  // the first copy ends
  EXPECT_EQ(Count("pop"), 2);
  c.objects[3]->SetActive(false);  // it was never counted: frees nothing
  EXPECT_EQ(Count("pop"), 2);
  // Enabled again at 1.0 s, when the first copy's end has left a free place. It will run until 2.0
  // s.
  c.objects[3]->SetActive(true);
  EXPECT_TRUE(c.sounds[3]->audioSource->isPlaying());
  EXPECT_EQ(Count("pop"), 3);

  c.objects[1]->SetActive(false);  // disabled before its end: freed at once
  EXPECT_EQ(Count("pop"), 2);
  // Takes the time to 2.0 s, past the ends of copy 2 at 1.5 s and of copy 3. Copy 1 was already
  // freed by hand and must not be subtracted a second time.
  world.RunFor(1.0, 0.05);  // every clip has ended; each was counted down once
  EXPECT_EQ(Count("pop"), 0);
  c.objects[2]->SetActive(false);  // disabled after its end: nothing more
  EXPECT_EQ(Count("pop"), 0);
  // The entry itself is removed at zero, so the map holds no names of clips that have stopped.
  EXPECT_EQ(SoundOnEnable::NumSounds().count("pop"), 0u);
}

TEST_F(VolumeTest, ALoopingSoundHoldsItsCopyUntilDisabled) {
  Copies c;
  c.Make(1);
  // Has to be set while the object is inactive, because the source takes it over when it is
  // created.
  c.sounds[0]->loop = true;
  c.objects[0]->SetActive(true);  // the source was made looping at creation
  // Five times the clip's length: a count that was freed by elapsed time would have dropped to 0
  // by now.
  world.RunFor(5.0, 0.1);
  EXPECT_TRUE(c.sounds[0]->audioSource->isPlaying());
  EXPECT_EQ(Count("pop"), 1);
  c.objects[0]->SetActive(false);
  EXPECT_EQ(Count("pop"), 0);
}

TEST_F(VolumeTest, SoundOnEnableWithNothingToDrawPlaysAndCountsNothing) {
  struct Case {
    const char* what;
    bool random;
    int clips;
    bool audio;
  };
  // The second row has a clip left in audio, but with random drawing on and an empty list it must
  // not be used as a fallback.
  for (const Case& k : {Case{"random, empty list", true, 0, false}, Case{"random, empty list, old clip", true, 0, true},
                        Case{"no clip", false, 0, false}}) {
    GameObject* g = GameObject::Create(k.what);
    g->SetActive(false);
    auto* s = g->AddComponent<SoundOnEnable>();
    s->randomAudio = k.random;
    if (k.audio) s->audio = Silence("old", 1.0f);
    g->SetActive(true);
    // The source exists after enabling even when there is nothing to play.
    EXPECT_FALSE(s->audioSource->isPlaying()) << k.what;
    EXPECT_TRUE(SoundOnEnable::NumSounds().empty()) << k.what;
    g->SetActive(false);
    EXPECT_TRUE(SoundOnEnable::NumSounds().empty()) << k.what;
  }
  // With clips, a random one is drawn at each enable and counted under its own name.
  engine::Random::Seed(5);
  GameObject* g = GameObject::Create("random");
  g->SetActive(false);
  auto* s = g->AddComponent<SoundOnEnable>();
  s->randomAudio = true;
  s->audios = {Silence("a", 1.0f), Silence("b", 1.0f)};
  std::set<std::string> drawn;
  for (int i = 0; i < 20; ++i) {
    g->SetActive(true);
    ASSERT_TRUE(s->audioSource->isPlaying());
    drawn.insert(s->audio->name());
    EXPECT_EQ(Count(s->audio->name()), 1);
    // Disabling frees the count at once, so it is back at 1 and not 2 if the same clip is drawn
    // next time.
    g->SetActive(false);
  }
  EXPECT_EQ(drawn, (std::set<std::string>{"a", "b"}));
  EXPECT_TRUE(SoundOnEnable::NumSounds().empty());
}

TEST_F(VolumeTest, AButtonWithButtonAudioClicksThroughTheInterfacePlayer) {
  auto* gui = GameObject::Create("GuiAudio")->AddComponent<GuiAudio>();
  GameObject* b = GameObject::Create("Play");
  auto* button = b->AddComponent<engine::Button>();
  b->AddComponent<ButtonAudio>();
  world.Frame(0.01);  // the click listener is added when it starts
  button->Press();
  EXPECT_TRUE(gui->audioSource->isPlaying());
  // Compares the clip objects themselves, so the press must have gone through the shared player
  // with its own button sound.
  EXPECT_EQ(gui->audioSource->clip(), gui->audioButton);
}
