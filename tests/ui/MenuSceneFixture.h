#pragma once
// The game's real menu scenes (home, level selection, bonus sets, comics ...) in a world driven by
// the test's clock, reached through the preloader as in play, with clicks through the real
// pointer path.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Scene.h"
#include "engine/resources/Resources.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/GameScenes.h"
#include "foundation/PreloaderGame.h"
#include "level/flow/Game.h"
#include "ui/MenuScenes.h"
#include "ui/UiFixture.h"
#include "ui/home/StartScene.h"

class MenuSceneFixture : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    StartScene::GameInited = false;
    PreloaderGame::LoadComplete = true;
    RegisterMenuScenes();
    RegisterGameScenes();
  }
  void TearDown() override {
    PreloaderGame::LoadComplete = true;
    UiFixture::TearDown();
  }

  // Builds the scene now (not through the preloader) and lets its first frames run.
  void Load(int scene) {
    ASSERT_TRUE(world().LoadSceneNow(scene));
    Frames(3);
  }
  static int Scene() { return engine::SceneManager::ActiveSceneIndex(); }
  // Runs until the scene is the active one (through the preloader, a few seconds at most).
  bool RunUntilScene(int scene, double limit = 10) {
    const double end = engine::Time::realtimeSinceStartup() + limit;
    while (Scene() != scene && engine::Time::realtimeSinceStartup() < end) Frame();
    return Scene() == scene;
  }
  // The scene the preloader was asked for, without waiting for it.
  static int Requested() { return PreloaderGame::LoadComplete ? -1 : PreloaderGame::NumScene; }

  static bool Click(const std::string& node) { return engine::UIProbe::Click(node); }
  bool Press(const std::string& node) {
    const bool shown = Click(node);
    Frames(2);
    return shown;
  }
  static bool Shown(const std::string& node) { return engine::UIProbe::Find(node) != nullptr; }

  // Lets a level count as laid out without a layout file.
  static void LayOut(const std::string& type, int level) {
    const std::string path = Game::LayoutPath(type, level);
    if (!engine::Resources::HasPrefab(path)) engine::Resources::RegisterPrefab(path, [](engine::GameObject&) {});
  }
};
