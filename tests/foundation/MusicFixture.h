#pragma once
// A music player in a small world with silent tracks of known lengths (music tests).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/World.h"
#include "engine/storage/Storage.h"
#include "foundation/MusicController.h"
#include "foundation/MusicPlayer.h"
#include "foundation/MusicTrackReminder.h"
#include "foundation/SceneSetup.h"

using engine::AudioClip;
using engine::GameObject;
using Start = MusicController::TypeStartMusic;

namespace music_test {

// Silent tracks of known lengths at a low rate: the player only needs their timing.
inline void RegisterTrack(const std::string& name, float seconds) {
  engine::SoundBank::Register("Music/" + name, [name, seconds] {
    return std::make_shared<AudioClip>(name, std::vector<float>(static_cast<size_t>(seconds * 100), 0.0f), 1, 100);
  });
  engine::SoundBank::Get("Music/" + name);  // made now, so a load is done in its first frame
}

class MusicTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterTrack("T10", 10);
    RegisterTrack("T20", 20);
    RegisterTrack("T120", 120);
    RegisterTrack("Temp5", 5);
  }
  void SetUp() override {
    previous = engine::Storage::SetCurrent(&store);
    CreateSceneEventManager();
    GameObject* p = GameObject::Create("MusicPlayer");
    p->AddComponent<engine::AudioSource>();
    player = p->AddComponent<MusicPlayer>();
    source = player->audioSource;
  }
  void TearDown() override { engine::Storage::SetCurrent(previous); }

  MusicController* Controller(const std::string& name, std::vector<std::string> clips, Start start = Start::startGame,
                              bool reminder = false) {
    GameObject* g = GameObject::Create(name);
    g->SetActive(false);  // settings first, as a scene file gives them
    if (reminder) g->AddComponent<MusicTrackReminder>();
    auto* c = g->AddComponent<MusicController>();
    c->audioClips = std::move(clips);
    c->typeStart = start;
    g->SetActive(true);
    return c;
  }
  std::string Playing() const { return source->isPlaying() && source->clip() ? source->clip()->name() : ""; }
  void Run(double seconds) { world.RunFor(seconds, 0.01); }

  engine::Storage store;
  engine::Storage* previous = nullptr;
  engine::World world;
  MusicPlayer* player = nullptr;
  engine::AudioSource* source = nullptr;
};

}  // namespace music_test
