#pragma once
// A bare world for the creatures: the scene's event bus, the game's sounds, a lawn grid of
// registered cells, stored progress in memory, the level's play and pause flags set directly,
// and a way to build one level-file entry with the real builder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/monsters/Kinds.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Storage.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/GameEvents.h"
#include "foundation/GameSounds.h"
#include "foundation/SceneSetup.h"
#include "level/LevelTestAccess.h"
#include "level/grid/LevelDataController.h"
#include "level/layout/LevelFile.h"
#include "level/layout/LevelLoader.h"

class CombatWorld : public ::testing::Test {
 protected:
  // The lawn: x from -6 to 5, z from 5 down to -4, every cell grass.
  static constexpr int kLeft = -6, kTop = 5, kWidth = 12, kHeight = 10;

  void SetUp() override {
    engine::Random::Seed(5);
    previous_ = engine::Storage::SetCurrent(&store);
    GameSounds::Register();
    RegisterMonsterKinds();
    CreateSceneEventManager();
    EventManager::SetDispatchObserver([this](const std::string& e) {
      events.push_back(e);
      eventTimes.push_back(engine::Time::realtimeSinceStartup());
    });
    grid = engine::GameObject::Create("LevelDataController")->AddComponent<LevelDataController>();
    for (int z = kTop; z > kTop - kHeight; --z)
      for (int x = kLeft; x < kLeft + kWidth; ++x) LevelDataController::RegisterCell({x, z}, GameElementsList::GRASS);
  }
  void TearDown() override {
    EventManager::SetDispatchObserver(nullptr);
    LevelTestAccess::SetPlaying(false);
    LevelTestAccess::SetPaused(false);
    engine::Time::setTimeScale(1);
    engine::Storage::SetCurrent(previous_);
  }

  // Builds one entry of "objects" (its fields as JSON, without the kind) with its kind's builder.
  engine::GameObject* Build(const std::string& kind, const std::string& fields) {
    std::string rows;
    for (int r = 0; r < kHeight; ++r) rows += std::string(r ? ", " : "") + "\"" + std::string(kWidth, '.') + "\"";
    const std::string file = "{\"version\": 1, \"settings\": {}, \"start\": [-6, 5], \"ground\": [" + rows +
                             "], \"objects\": [{\"kind\": \"" + kind + "\"" + (fields.empty() ? "" : ", " + fields) +
                             "}]}";
    LevelFile level;
    std::vector<LevelProblem> problems;
    EXPECT_TRUE(LevelFile::Read(file, "entry.json", level, problems))
        << (problems.empty() ? "" : problems[0].ToString());
    if (level.objects.empty()) return nullptr;
    const LevelLoader::ObjectBuilder* build = LevelLoader::ObjectKind(kind);
    EXPECT_NE(build, nullptr) << kind;
    if (!build) return nullptr;
    engine::World::Current().BeginBuild();
    engine::GameObject* g = engine::GameObject::Create(kind, &Objects().transform());
    (*build)(*g, level.objects[0]);
    engine::World::Current().EndBuild();
    return g;
  }
  engine::GameObject& Objects() {
    if (!objects_) objects_ = engine::GameObject::Create("Objects");
    return *objects_;
  }

  // Play begins: the flag, then "startGame", as the level's first move command does.
  void Play() {
    LevelTestAccess::SetPlaying(true);
    EventManager::DispatchEvent(GameEvents::START_GAME);
  }
  // Runs until `seconds` of real time since the world began, at the game's 60 frames a second.
  void RunTo(double seconds) {
    while (engine::Time::realtimeSinceStartup() < seconds - 1e-9) world.Frame(1.0 / 60.0);
  }
  void Frame() { world.Frame(1.0 / 60.0); }
  void Run(double seconds) { RunTo(Now() + seconds); }
  double Now() const { return engine::Time::realtimeSinceStartup(); }
  int Count(const std::string& e) const {
    int n = 0;
    for (const auto& x : events) n += x == e;
    return n;
  }
  int Stored(const char* key) const { return store.GetInt(key, 0); }

  engine::World world;
  engine::Storage store;
  engine::LogCapture log;
  LevelDataController* grid = nullptr;
  std::vector<std::string> events;
  std::vector<double> eventTimes;

 private:
  engine::Storage* previous_ = nullptr;
  engine::GameObject* objects_ = nullptr;
};
