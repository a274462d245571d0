/*
 * Plays silent tracks through one player and compares volume, position and track index with values
 * worked out from the fade timing. Controllers own the playlists and ask the shared player to
 * start or stop; the player fades in steps of 50 ms and tells by its source what is heard. A
 * controller's settings must be in place before its music starts. Time moves only through the
 * world's frames of 10 ms, so the checks allow small tolerances around the computed moments.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MusicFixture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Storage.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/MusicController.h"
#include "foundation/MusicPlayer.h"
#include "foundation/MusicStopper.h"
#include "foundation/MusicTrackReminder.h"
#include "foundation/SceneSetup.h"

using music_test::MusicTest;

TEST_F(MusicTest, FadeInRaisesATenthOfTheMusicLevelEvery50ms) {
  for (float level : {0.8f, 0.5f, 0.0f}) {
    store.SetFloat("level_volume_music", level);
    // With the source silent, the next startMusic goes straight to a fade-in; otherwise the track
    // of the previous round would be faded out first.
    source->Stop();
    Controller("m", {"T120"})->startMusic();
    std::vector<float> seen;
    for (int i = 0; i < 12; ++i) {
      seen.push_back(source->volume());
      Run(0.05);
    }
    // The first sample is taken right after startMusic and already holds one step. For level 0.8
    // the samples run 0.08, 0.16 and so on up to 0.8 at index 9, then stay there.
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(seen[static_cast<size_t>(i)], level * (i + 1) / 10.0f, 1e-4) << level;
    EXPECT_FLOAT_EQ(seen[11], level);
    EXPECT_EQ(Playing(), "T120");
  }
}

TEST_F(MusicTest, ATrackEndsOnItsLengthAndALoopingPlaylistGoesRound) {
  auto* c = Controller("levels", {"T10", "T20"}, Start::awake);
  c->loop = true;
  world.Frame(0.01);  // starts in its scene
  EXPECT_EQ(Playing(), "T10");
  // With the first frame this makes 9.96 s, just short of the end of T10.
  Run(9.95);
  EXPECT_EQ(Playing(), "T10");
  EXPECT_EQ(c->currentTrack, 0);
  Run(0.1);  // ended at 10 s; the next track starts without a fade-out
  EXPECT_EQ(c->currentTrack, 1);
  EXPECT_EQ(Playing(), "T20");
  EXPECT_LT(source->time(), 0.1f);
  Run(20.0);
  EXPECT_EQ(c->currentTrack, 0);  // after the last, the first
  EXPECT_EQ(Playing(), "T10");

  // The flag is changed while T10 plays and still counts at its end. Playback then stops even
  // though T20 is next in the list, and the index stays at 0.
  c->loop = false;
  Run(10.1);
  EXPECT_EQ(Playing(), "");  // without loop silence follows
  EXPECT_EQ(c->currentTrack, 0);
}

TEST_F(MusicTest, ChangingMusicFadesTheOldOneOutThenTheNewOneIn) {
  store.SetFloat("level_volume_music", 0.8f);
  Controller("a", {"T120"})->startMusic();
  Run(5.0);
  ASSERT_FLOAT_EQ(source->volume(), 0.8f);
  Controller("b", {"T20"})->startMusic();
  EXPECT_NEAR(source->volume(), 0.72f, 1e-4);  // first step down at once
  Run(0.325);
  EXPECT_EQ(Playing(), "T120");
  // One step came with the call and six more at 0.05 to 0.30 s, so seven steps of 0.08 leave 0.24.
  EXPECT_NEAR(source->volume(), 0.8f - 7 * 0.08f, 1e-3);
  Run(0.15);  // at 0 after ten steps (0.45 s), stopped; the check 50 ms later starts the new one
  EXPECT_EQ(Playing(), "");
  Run(0.1);
  EXPECT_EQ(Playing(), "T20");
  // Now 0.575 s after the request: T20 began at 0.5 s with 0.08 and took its second step at 0.55
  // s.
  EXPECT_NEAR(source->volume(), 0.16f, 1e-4);
  EXPECT_EQ(player->currentAudioClip->name(), "T20");
}

TEST_F(MusicTest, ARememberedPlaylistStartsAfterTheLastTrackStartedAndWraps) {
  auto* c = Controller("MenuMusic", {"T10", "T20"}, Start::onEnable, true);
  EXPECT_EQ(Playing(), "");  // the first enable only notes it
  EXPECT_FALSE(store.HasKey("MenuMusicindexTrack"));
  std::vector<int> tracks;
  for (int i = 0; i < 3; ++i) {
    c->gameObject()->SetActive(false);
    // The stored index counts only while nothing plays, so the source is silenced before the
    // controller is switched on again.
    source->Stop();
    c->gameObject()->SetActive(true);
    world.Frame(0.01);
    tracks.push_back(c->currentTrack);
    // The default of -9 is no track index, so a missing key cannot pass as a match.
    EXPECT_EQ(store.GetInt("MenuMusicindexTrack", -9), c->currentTrack);
  }
  // Nothing is stored before the first round, which gives track 0; then 1 follows 0, and after the
  // last track it wraps to 0.
  EXPECT_EQ(tracks, (std::vector<int>{0, 1, 0}));
  // While music plays, the stored index is not consulted: the current track is asked for.
  c->startMusic();
  EXPECT_EQ(c->currentTrack, 0);

  engine::LogCapture log;
  GameObject::Create("lonely")->AddComponent<MusicTrackReminder>()->init(nullptr);
  EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Use only with MusicController component"));
}

TEST_F(MusicTest, TheSameSingletonMusicGoesOnAndASecondControllerOfItsIdGoes) {
  GameObject* g = GameObject::Create("Menu");
  g->SetActive(false);
  auto* c = g->AddComponent<MusicController>();
  c->audioClips = {"T120"};
  c->singletone = true;
  c->idMusicController = "MenuMusic";
  g->SetActive(true);
  c->startMusic();
  Run(5.0);
  c->startMusic();
  Run(1.0);
  EXPECT_EQ(Playing(), "T120");
  // 5 s plus 1 s of unbroken play; a restart at the second startMusic would show about 1 s.
  EXPECT_NEAR(source->time(), 6.0f, 0.02f);  // not restarted
  EXPECT_FLOAT_EQ(source->volume(), 0.8f);

  GameObject* g2 = GameObject::Create("Menu (scene 2)");
  g2->SetActive(false);
  auto* c2 = g2->AddComponent<MusicController>();
  c2->singletone = true;
  c2->idMusicController = "MenuMusic";
  g2->SetActive(true);
  // The duplicate goes as soon as its object is switched on, without a frame, and the table still
  // holds the first controller.
  EXPECT_FALSE(g2->alive());
  EXPECT_EQ(MusicController::SingltonesControllers().at("MenuMusic").get(), c);
}

TEST_F(MusicTest, TemporaryMusicPlaysAndTheInterruptedTrackResumesWhereItWas) {
  auto* main = Controller("main", {"T120"});
  main->startMusic();
  Run(40.0);
  auto* temp = Controller("jingle", {"Temp5"});
  // Must be set before startMusic, since at that call the player saves the position of the
  // interrupted track instead of replacing it as the current music.
  temp->isTempMusic = true;
  temp->startMusic();
  EXPECT_NEAR(player->savedCurrentTime, 40.0f, 0.02f);
  EXPECT_EQ(player->currentAudioClip->name(), "T120");  // the interrupted music stays current
  Run(0.6);
  EXPECT_EQ(Playing(), "Temp5");
  // Temp5 began 0.5 s after the request, once T120 had faded out, and ended at 5.5 s. The clock is
  // now at 5.6 s.
  Run(5.0);
  EXPECT_EQ(Playing(), "T120");
  EXPECT_NEAR(source->time(), 40.1f, 0.02f);  // resumed at 40 s, 0.1 s ago
  EXPECT_LT(source->volume(), 0.8f);          // a fresh fade-in
  Run(0.6);
  EXPECT_FLOAT_EQ(source->volume(), 0.8f);
}

TEST_F(MusicTest, StoppingDuringTheEndWatchDoesNotStartTheNextTrack) {
  auto* c = Controller("levels", {"T10", "T20"});
  c->loop = true;
  c->startMusic();
  // Only 0.1 s of T10 is left, less than the 0.45 s of a fade-out, so the natural end of the track
  // falls inside the fade.
  Run(9.9);
  MusicPlayer::Stop(c->currClip, c);
  // With loop on, a wrongly started next track would still be sounding after this time.
  Run(30.0);
  EXPECT_EQ(Playing(), "");
  EXPECT_EQ(c->currentTrack, 0);
}

TEST_F(MusicTest, StopperAndDestroyDisablerEndTheMusic) {
  auto* c = Controller("main", {"T120"});
  c->startMusic();
  Run(2.0);
  GameObject::Create("comic")->AddComponent<MusicStopper>();
  // Covers the start of the stopper and a whole fade-out of 0.45 s.
  Run(0.7);
  EXPECT_EQ(Playing(), "");
  EXPECT_FALSE(player->currentMusicController);

  auto* d = Controller("window", {"T20"});
  d->gameObject()->AddComponent<MusicDestroyDisabler>();
  d->startMusic();
  Run(2.0);
  EXPECT_EQ(Playing(), "T20");
  GameObject::Destroy(d->gameObject());  // its music is the current one: stops at once
  EXPECT_EQ(Playing(), "");
  // Shows that no pending fade or end check starts the track again after its controller is gone.
  Run(1.0);
  EXPECT_EQ(Playing(), "");
}

TEST_F(MusicTest, BadPlaylistsAndAMissingPlayerDoNothing) {
  auto* empty = Controller("empty", {});
  empty->startMusic();
  // An empty playlist has no next index to move to, so this must return without touching the list.
  empty->completeTrack();
  world.Frame(0.01);
  EXPECT_EQ(Playing(), "");
  EXPECT_EQ(empty->nameSong(), "");

  auto* c = Controller("wrapped", {"T10", "T20"});
  c->artistsAndName = {"Tune one"};
  c->currentTrack = 7;  // out of range: back to the first
  c->playMusic();
  world.Frame(0.01);
  EXPECT_EQ(c->currentTrack, 0);
  EXPECT_EQ(Playing(), "T10");
  EXPECT_EQ(c->nameSong(), "Tune one");
  c->currentTrack = 1;  // past the names
  EXPECT_EQ(c->nameSong(), "");
  // The playlist has two tracks: from the last index, 1, it wraps to 0, and from 0 it steps on to
  // 1.
  c->setNextIndexTrack(1);
  EXPECT_EQ(c->currentTrack, 0);
  c->setNextIndexTrack(0);
  EXPECT_EQ(c->currentTrack, 1);

  // A track that is not a clip: the source starts without one and nothing else happens.
  engine::LogCapture missingLog;
  auto* missing = Controller("missing", {"NoSuchTrack"});
  missing->startMusic();
  Run(1.0);
  // The name matches no registered sound, so the lookup leaves the controller with a null clip.
  EXPECT_EQ(missing->currClip, nullptr);
  EXPECT_FALSE(source->isPlaying());

  GameObject::Destroy(player->gameObject());
  world.Frame(0.01);
  EXPECT_FALSE(MusicPlayer::isPlaying());
  engine::LogCapture log;
  MusicPlayer::Play(c, nullptr);
  MusicPlayer::Stop(nullptr, c);
  MusicPlayer::StopCurrentMusic();
  MusicPlayer::DestroyController(c);
  MusicPlayer::SetVolumeLevel(0.2f);
  // All five calls must return without a player, but the message comes just twice, so a missing
  // player is not reported by each of them. The isPlaying call above ran before the capture began
  // and is not counted.
  EXPECT_EQ(log.Count("Add Music Player On Scene!!!"), 2);
}
