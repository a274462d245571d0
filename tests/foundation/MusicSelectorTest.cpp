/*
 * Drives the level selector through a normal level, a restart of it and a boss level, and reads
 * which child controller is on and which track sounds. UpdateState picks the child; the music
 * itself begins only when START_GAME is dispatched, so each change of level needs both calls in
 * that order.
 */
#include <gtest/gtest.h>

#include "MusicFixture.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelManager.h"
#include "foundation/MusicSelectorInGameScene.h"

using music_test::MusicTest;

TEST_F(MusicTest, TheLevelSelectorHooksOneControllerOncePerScene) {
  GameObject* sel = GameObject::Create("MusicSelector");
  auto* selector = sel->AddComponent<MusicSelectorInGameScene>();
  auto child = [&](const char* name, const char* track) {
    GameObject* g = GameObject::Create(name, &sel->transform());
    g->SetActive(false);
    auto* c = g->AddComponent<MusicController>();
    c->audioClips = {track};
    c->typeStart = Start::startGame;
    g->SetActive(true);
    return c;
  };
  selector->allLevels = child("AllLevels", "T120");
  selector->finalLevel = child("FinalLevel", "T20");
  world.Frame(0.01);
  EXPECT_EQ(Playing(), "");  // start-game controllers wait for the level to start

  MusicSelectorInGameScene::UpdateState();  // level 1 of the campaign: the normal music
  EXPECT_TRUE(selector->allLevels->gameObject()->activeSelf());
  EXPECT_FALSE(selector->finalLevel->gameObject()->activeSelf());
  EventManager::DispatchEvent(GameEvents::START_GAME);
  world.Frame(0.01);
  EXPECT_EQ(Playing(), "T120");

  Run(30.0);
  MusicSelectorInGameScene::UpdateState();  // a continue starts the level again
  EXPECT_EQ(EventManager::instance()->ListenerCount(GameEvents::START_GAME), 1u);

  LevelManager::OpenLevelNum(25, "Normal");  // a boss level
  MusicSelectorInGameScene::UpdateState();
  EXPECT_FALSE(selector->allLevels->gameObject()->activeSelf());
  EXPECT_TRUE(selector->finalLevel->gameObject()->activeSelf());
  // Up from 1 to 2: the boss controller adds its hook, and switching the other one off has not
  // lowered the count.
  EXPECT_EQ(EventManager::instance()->ListenerCount(GameEvents::START_GAME), 2u);
  EventManager::DispatchEvent(GameEvents::START_GAME);
  // Long enough for the old track's ten fade-out steps (0.45 s) and the check 50 ms later that
  // starts T20.
  Run(0.7);
  EXPECT_EQ(Playing(), "T20");
  // The level was chosen through a static call, not in a fixture member, so it is put back for
  // later tests.
  LevelManager::ResetState();
}
