// One frame's update of a busy world around the lawn, drawn nowhere: two roads (about 20 cars), a
// passing train, three garlands of 20 lamps, four flashing lights, rain and a sky show (the target
// is under 0.2 ms a frame, and no allocation in steady state: the "allocs_per_frame" counter).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/AllocCounter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/storage/Storage.h"
#include "foundation/GameSounds.h"
#include "foundation/SceneSetup.h"
#include "level/flow/LevelScene.h"
#include "level/layout/LevelFile.h"
#include "level/layout/LevelLoader.h"
#include "level/scenery/Car.h"
#include "level/scenery/IronRoad.h"
#include "level/scenery/Train.h"

namespace {

const char* const kWorld = R"({
  "version": 1, "settings": {}, "start": [-6, 5], "ground": ["...."],
  "objects": [
    { "kind": "Road", "start": [-20, 7], "finish": [20, 7], "velocity": 6, "minDelay": 0.5, "maxDelay": 1.5 },
    { "kind": "Road", "start": [20, 8], "finish": [-20, 8], "velocity": 6, "minDelay": 0.5, "maxDelay": 1.5 },
    { "kind": "IronRoad", "start": [-40, 6], "finish": [40, 6] },
    { "kind": "Garland", "from": [-6, 1, 5.5], "to": [6, 1, 5.5], "lamps": 20 },
    { "kind": "Garland", "from": [-6, 1, -5.5], "to": [6, 1, -5.5], "lamps": 20 },
    { "kind": "Garland", "from": [-6.5, 1, -5], "to": [-6.5, 1, 5], "lamps": 20 },
    { "kind": "FlashLights", "position": [-8, 0, 0] },
    { "kind": "FlashLights", "position": [8, 0, 0] },
    { "kind": "FlashLights", "position": [-8, 0, 4] },
    { "kind": "FlashLights", "position": [8, 0, 4] },
    { "kind": "Rain" },
    { "kind": "Fireworks" }
  ]
})";

void BM_SceneryFrame(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::Storage store;
  engine::Storage* previous = engine::Storage::SetCurrent(&store);
  {
    engine::World world;
    GameSounds::Register();
    RegisterLevelKinds();
    CreateSceneEventManager();
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->setTag("MainCamera");
    eye->transform().setPosition(glm::vec3(0, 11, -6));
    eye->transform().setEulerAngles(glm::vec3(60, 0, 0));
    eye->AddComponent<engine::Camera>()->fieldOfView = 50;
    LevelFile level;
    std::vector<LevelProblem> problems;
    if (!LevelFile::Read(kWorld, "scenery.json", level, problems)) {
      state.SkipWithError(problems.empty() ? "bad layout" : problems[0].ToString().c_str());
      return;
    }
    LevelLoader::Build(*engine::GameObject::Create("Layout"), level);
    Train* train = engine::GameObject::FindObjectOfType<IronRoad>()->train;
    // The train runs again whenever it is back (play need not have started).
    auto keepTrainGoing = [train] {
      if (!train->gameObject()->activeSelf()) train->move();
    };
    // Five minutes of traffic: the roads fill up and each template's pool grows to the most of it that
    // is out at once (it still grows now and then later, when chance sends more of one kind).
    for (int i = 0; i < 60 * 300; ++i) {
      keepTrainGoing();
      world.Frame(1.0 / 60);
    }
    const long before = bench::Allocations();
    for (auto _ : state) {
      keepTrainGoing();
      world.Frame(1.0 / 60);
    }
    const long made = bench::Allocations() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(made) / static_cast<double>(state.iterations());
    int cars = 0;
    for (Car* c : engine::GameObject::FindObjectsOfType<Car>()) cars += c->gameObject()->activeInHierarchy();
    state.counters["cars"] = cars;
  }
  engine::Storage::SetCurrent(previous);
}
BENCHMARK(BM_SceneryFrame)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
