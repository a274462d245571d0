#pragma once
// A bare world with the scene's event bus and the game's sounds, for the scenery's own parts, and
// a way to build one level-file entry with the real builder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "foundation/EventManager.h"
#include "foundation/GameSounds.h"
#include "foundation/LevelManager.h"
#include "foundation/SceneSetup.h"
#include "level/layout/LevelFile.h"
#include "level/layout/LevelLoader.h"
#include "level/scenery/Kinds.h"

// A lawn of the level-play fixture with these entries (JSON objects, comma-separated) in "objects".
inline std::string WithObjects(const std::string& lawn, const std::string& objects) {
  std::string s = lawn;
  const std::string empty = "\"objects\": []";
  s.replace(s.find(empty), empty.size(), "\"objects\": [" + objects + "]");
  return s;
}

class SceneryWorld : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Random::Seed(3);
    GameSounds::Register();
    RegisterSceneryKinds();
    LevelManager::SetLevelType(LevelManager::NORMAL_TYPE);
    CreateSceneEventManager();
    EventManager::SetDispatchObserver([this](const std::string& e) {
      events.push_back(e);
      eventTimes.push_back(engine::Time::realtimeSinceStartup());
    });
  }
  void TearDown() override {
    EventManager::SetDispatchObserver(nullptr);
    engine::Time::setTimeScale(1);
    LevelManager::SetLevelType(LevelManager::NORMAL_TYPE);
  }

  // Builds one entry of "objects" (JSON of its fields, without the kind) with its kind's builder.
  engine::GameObject* Build(const std::string& kind, const std::string& fields) {
    const std::string json = "{\"kind\": \"" + kind + "\"" + (fields.empty() ? "" : ", " + fields) + "}";
    const std::string file =
        std::string("{\"version\": 1, \"settings\": {}, \"start\": [-6, 5], \"ground\": [\"..\"], \"objects\": [") +
        json + "]}";
    LevelFile level;
    std::vector<LevelProblem> problems;
    EXPECT_TRUE(LevelFile::Read(file, "entry.json", level, problems))
        << (problems.empty() ? "" : problems[0].ToString());
    if (level.objects.empty()) return nullptr;
    const LevelLoader::ObjectBuilder* build = LevelLoader::ObjectKind(kind);
    EXPECT_NE(build, nullptr) << kind;
    if (!build) return nullptr;
    engine::World::Current().BeginBuild();
    engine::GameObject* g = engine::GameObject::Create(kind);
    (*build)(*g, level.objects[0]);
    engine::World::Current().EndBuild();
    return g;
  }

  // Runs until `seconds` of real time since the world began, a physics step a frame.
  void RunTo(double seconds) {
    while (engine::Time::realtimeSinceStartup() < seconds - 1e-9) world.Frame(0.02);
  }
  double Now() const { return engine::Time::realtimeSinceStartup(); }
  int Count(const std::string& e) const {
    int n = 0;
    for (const auto& x : events) n += x == e;
    return n;
  }

  engine::World world;
  std::vector<std::string> events;
  std::vector<double> eventTimes;
};
