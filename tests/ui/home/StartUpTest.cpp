// Start-up as the game runs it: the splash hands over to the real home, which plays the menu
// music and shows the version.
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Text.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/GameScenes.h"
#include "foundation/GameSounds.h"
#include "foundation/GuiAudio.h"
#include "foundation/MusicPlayer.h"
#include "foundation/MusicSelectorInGameScene.h"
#include "foundation/ScenesList.h"
#include "foundation/VersionLabel.h"
#include "ui/MenuScenes.h"
#include "ui/home/StartScene.h"

using engine::GameObject;
using engine::SceneManager;

namespace {
constexpr double kFrame = 1.0 / 60.0;

void RegisterScenes() {
  StartScene::GameInited = false;
  RegisterMenuScenes();
  RegisterGameScenes();
}
}  // namespace

TEST(GameStart, SplashHandsOverToHomeThroughThePreloader) {
  engine::World world;
  RegisterScenes();
  world.LoadSceneNow(ScenesList::SPLASH_SCREEN_KELVO);
  std::vector<int> scenes{SceneManager::ActiveSceneIndex()};
  while (engine::Time::realtimeSinceStartup() < 4.0) {
    world.Frame(kFrame);
    if (SceneManager::ActiveSceneIndex() != scenes.back()) scenes.push_back(SceneManager::ActiveSceneIndex());
  }
  EXPECT_EQ(scenes, (std::vector<int>{0, 5, 1}));
  auto* label = GameObject::Find("VersionLabel");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->GetComponent<engine::Text>()->text(), "TURFER v.1.0.0");
  EXPECT_EQ(VersionLabel::Text(), "TURFER v.1.0.0");
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
  EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

TEST(GameStart, HomePlaysTheMenuMusicAndALevelStartSwitchesToTheLevelMusic) {
  engine::Storage store;  // fresh progress: the menu playlist starts at its first track
  engine::Storage* previous = engine::Storage::SetCurrent(&store);
  GameSounds::Register();
  // Made up front and held, so the preloader's clean-up keeps them and a load is done at once.
  const auto menu = engine::SoundBank::Get("Music/Menu_01");
  const auto level = engine::SoundBank::Get("Music/Level_01");
  {
    engine::World world;
    RegisterScenes();
    world.LoadSceneNow(ScenesList::SPLASH_SCREEN_KELVO);
    while (SceneManager::ActiveSceneIndex() != ScenesList::MAIN_SCENE && engine::Time::realtimeSinceStartup() < 10)
      world.Frame(kFrame);
    world.RunFor(1.0, kFrame);
    MusicPlayer* player = MusicPlayer::instance();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(MusicPlayer::isPlaying());
    EXPECT_EQ(player->audioSource->clip(), menu);
    EXPECT_EQ(store.GetInt("MenuMusicindexTrack", -1), 0);
    ASSERT_NE(GuiAudio::instance(), nullptr);
    GuiAudio::Button();
    EXPECT_TRUE(GuiAudio::instance()->audioSource->isPlaying());

    // What the level does as play starts: the persistent selector picks the level playlist.
    MusicSelectorInGameScene::UpdateState();
    EventManager::DispatchEvent(GameEvents::START_GAME);
    world.RunFor(1.5, kFrame);  // the menu music fades out, the level music in
    EXPECT_EQ(player->audioSource->clip(), level);
    EXPECT_TRUE(MusicPlayer::isPlaying());
  }
  engine::Storage::SetCurrent(previous);
}
