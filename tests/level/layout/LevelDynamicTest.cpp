#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Storage.h"
#include "foundation/EventManager.h"
#include "level/layout/LevelDynamic.h"

namespace {

// Each lawn is a new LevelDynamic on the scene's event bus; the run's counters carry over.
struct EndlessRun : ::testing::Test {
  engine::Storage store;
  engine::Storage* previous = engine::Storage::SetCurrent(&store);
  engine::World world;
  engine::LogCapture log;  // lawns without a generator say so
  LevelDynamic* lawn = nullptr;

  EndlessRun() {
    engine::GameObject::Create("events")->AddComponent<EventManager>();
    LevelDynamic::ResetRun();
    NewLawn();
  }
  ~EndlessRun() override {
    // The last lawn's record check still writes to this test's store.
    engine::GameObject::Destroy(lawn->gameObject());
    world.Frame(0.02);
    engine::Storage::SetCurrent(previous);
  }

  void NewLawn() {
    if (lawn) {
      engine::GameObject::Destroy(lawn->gameObject());
      world.Frame(0.02);
    }
    lawn = engine::GameObject::Create("LevelDynamic")->AddComponent<LevelDynamic>();
  }
  void Cut(int n) {
    for (int k = 0; k < n; ++k) EventManager::DispatchEvent(LevelDynamic::ADD_GRASS);
  }
};

TEST_F(EndlessRun, ComplexityGrowsByLawnUpToItsCeiling) {
  const std::pair<int, float> cases[] = {{0, 0.35f}, {1, 0.40f}, {7, 0.70f}, {8, 0.75f}, {9, 0.75f}, {40, 0.75f}};
  for (const auto& [n, c] : cases) EXPECT_NEAR(LevelDynamic::ComplexityOf(n), c, 1e-6) << n;
  EXPECT_NEAR(lawn->complexity(), 0.35f, 1e-6);
}

TEST_F(EndlessRun, ThreeLawnsAndADryTankAfterAContinue) {
  store.SetInt(LevelDynamic::RECORD, 120);
  NewLawn();
  const int cuts[] = {100, 120, 50};
  int total = 0;
  for (int lawnIndex = 0; lawnIndex < 3; ++lawnIndex) {
    EXPECT_EQ(LevelDynamic::CurrentNumLevel(), lawnIndex);
    EXPECT_NEAR(lawn->complexity(), 0.35f + 0.05f * lawnIndex, 1e-6);
    EXPECT_EQ(LevelDynamic::CurrentResult(), 0) << "a new lawn reads 0 until its first cut";
    Cut(1);
    EXPECT_EQ(LevelDynamic::CurrentResult(), total + 1);
    Cut(cuts[lawnIndex] - 1);
    total += cuts[lawnIndex];
    EXPECT_EQ(LevelDynamic::CurrentResult(), total);
    EXPECT_EQ(LevelDynamic::NumGrass, total);
    if (lawnIndex == 2) break;
    EventManager::DispatchEvent("levelClear");
    EXPECT_EQ(LevelDynamic::CurrentNumLevel(), lawnIndex + 1);
    NewLawn();  // the reload: the old lawn's record check runs as it goes
    EXPECT_EQ(LevelDynamic::NumRecordGrass(), std::max(120, total));
  }
  // The second dry tank of a lawn.
  for (const char* e : {"outOfFuel", LevelDynamic::CLEAR_PROGRESS, "gameOver"}) EventManager::DispatchEvent(e);
  EXPECT_EQ(LevelDynamic::CurrentResult(), 270);
  EXPECT_EQ(LevelDynamic::NumRecordGrass(), 270);
  EXPECT_EQ(store.GetInt(LevelDynamic::RECORD), 270);
  EXPECT_EQ(LevelDynamic::NumGrass, 0);
  EXPECT_EQ(LevelDynamic::CurrentNumLevel(), 0);
  // Leaving the lawn afterwards changes nothing, and the next run starts from nothing.
  NewLawn();
  EXPECT_EQ(LevelDynamic::NumRecordGrass(), 270);
  EXPECT_EQ(LevelDynamic::CurrentResult(), 0);
  EXPECT_NEAR(lawn->complexity(), 0.35f, 1e-6);
}

TEST_F(EndlessRun, TheRecordOnlyGrows) {
  store.SetInt(LevelDynamic::RECORD, 300);
  NewLawn();
  Cut(200);
  EventManager::DispatchEvent(LevelDynamic::CLEAR_PROGRESS);
  EXPECT_EQ(LevelDynamic::CurrentResult(), 200);
  EXPECT_EQ(LevelDynamic::NumRecordGrass(), 300);
  // Leaving mid-run (the lawn destroyed) saves the run so far.
  NewLawn();
  Cut(301);
  NewLawn();
  EXPECT_EQ(LevelDynamic::NumRecordGrass(), 301);
}

TEST_F(EndlessRun, ALawnWithoutItsGeneratorSaysSo) { EXPECT_TRUE(log.Contains("LevelDynamic has no LevelGenerator")); }

}  // namespace
