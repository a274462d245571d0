// One physics step of a lawn full of hazards: ten laser beams casting, fifty thorn traps raised,
// sixty enemy bullets in flight and a bomb's blast going off again and again (the target is
// under 1 ms a step here).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "combat/abilities/BombExplosion.h"
#include "combat/hazards/Bullet.h"
#include "combat/hazards/Thorns.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Storage.h"
#include "foundation/GameSounds.h"
#include "foundation/ObjectsPool.h"
#include "foundation/SceneSetup.h"
#include "level/flow/LevelScene.h"
#include "level/layout/LevelFile.h"
#include "level/layout/LevelLoader.h"

namespace {

// A 20 x 12 lawn; ten beams cross it from the right wall toward -x.
std::string Lawn() {
  // Writes the layout as JSON text, so the lawn goes through the same reader and builder as a
  // level file. Both row lists open their bracket here and are closed in the return statement,
  // while the object list gets both brackets there.
  std::string ground = "[", blocks = "[", objects;
  for (int r = 0; r < 12; ++r) {
    ground += std::string(r ? ", " : "") + "\"" + std::string(20, '.') + "\"";
    blocks += std::string(r ? ", " : "") + "\"" + std::string(20, '.') + "\"";
  }
  for (int i = 0; i < 10; ++i) {
    // Beams take the rows z = 4 down to -5, one each, and run 19 cells from x = 13 to x = -6. The
    // lawn's outer rows, 5 and -6, stay without a gun.
    const int z = 4 - i;
    objects += std::string(i ? ", " : "") + R"({"kind": "LaserGun", "at": [13, )" + std::to_string(z) +
               R"(], "vectorX": true, "end": [-6, )" + std::to_string(z) + "]}";
  }
  return R"({"version": 1, "settings": {}, "start": [-6, -6], "origin": [-6, 5], "ground": )" + ground +
         "], \"blocks\": " + blocks + "], \"objects\": [" + objects + "]}";
}

void BM_HazardsPhysicsStep(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::Storage store;
  engine::Storage* previous = engine::Storage::SetCurrent(&store);
  {
    engine::World world;
    GameSounds::Register();
    // The kinds are registered before the layout is read and built, because its objects are given
    // by kind name.
    RegisterLevelKinds();
    CreateSceneEventManager();
    LevelFile level;
    std::vector<LevelProblem> problems;
    // The fallback text keeps problems[0] from being read when the list is empty.
    if (!LevelFile::Read(Lawn(), "hazards.json", level, problems)) {
      state.SkipWithError(problems.empty() ? "bad layout" : problems[0].ToString().c_str());
      return;
    }
    LevelLoader::Build(*engine::GameObject::Create("Layout"), level);
    ObjectsPool pool;
    for (int i = 0; i < 50; ++i) {
      engine::GameObject* g = pool.createObject(Thorns::Template());
      // Fills rows of 20 from x = -6: the traps take all of z = -2 and -3 and half of -4. For
      // example, i = 45 stands at x = -1, z = -4.
      g->GetComponent<Thorns>()->Activate(glm::vec3(static_cast<float>(-6 + i % 20), 0, static_cast<float>(-2 - i / 20)));
    }
    engine::GameObject* shooter = engine::GameObject::Create("Shooter");
    std::vector<Bullet*> bullets;
    // One shooter object serves every shot: it is moved first and then handed to Init. The 60
    // shots start in three full rows, z = 5, 4 and 3.
    auto fire = [&](int i) {
      shooter->transform().setPosition(glm::vec3(static_cast<float>(-6 + i % 20), 0, static_cast<float>(5 - i / 20)));
      engine::GameObject* g = pool.createObject(Bullet::Template(Bullet::BULLET_SPITTLE));
      Bullet* b = g->GetComponent<Bullet>();
      // The long life is meant to keep the shots from expiring while steps are measured.
      b->maxTimeLife = 1000;
      // Odd shots head toward +x and even ones toward -x, so neighbours in a row move in opposite
      // directions.
      b->Init(shooter->transform(), glm::vec3(i % 2 ? 0.02f : -0.02f, 0, 0), 1);
      b->Activate();
      return b;
    };
    for (int i = 0; i < 60; ++i) bullets.push_back(fire(i));
    BombExplosion* bomb = BombExplosion::Create(nullptr, glm::vec3(4, 0, 0));
    bomb->lifeTime = 0;
    // These 30 frames, 0.6 simulated seconds, run before the timing loop, so the first-frame work
    // of the new objects is not measured.
    for (int i = 0; i < 30; ++i) world.Frame(0.02);  // the traps are up
    int step = 0;
    for (auto _ : state) {
      // The blast restarts at step 0 and then every 25 steps, half a simulated second apart.
      // Switching off first makes the second call a real change of state. The timer keeps running
      // here, so the restart is part of the measured cost.
      if (step++ % 25 == 0) {
        bomb->gameObject()->SetActive(false);
        bomb->gameObject()->SetActive(true);
      }
      world.Frame(0.02);  // one physics step a frame
    }
    state.counters["bullets_flying"] = static_cast<double>(bullets.size());
  }
  engine::Storage::SetCurrent(previous);
}
BENCHMARK(BM_HazardsPhysicsStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
