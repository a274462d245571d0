// The arsenal at its busiest in one lawn: 200 drone shots in flight, 5 homing missiles, 11
// strikes falling and a timed bomb counting, each frame simulated (no GL). Reports the time of a
// frame; the target here is under 2 ms.
#include <benchmark/benchmark.h>

#include <cmath>

#include "combat/abilities/AirStrikeLooks.h"
#include "combat/abilities/BombWithTimer.h"
#include "combat/weapons/BullletDroneGun.h"
#include "combat/weapons/HomingMissile.h"
#include "combat/weapons/MissileLooks.h"
#include "combat/weapons/WeaponLooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/storage/Storage.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/GameSounds.h"
#include "foundation/ObjectsPool.h"
#include "level/grid/LevelDataController.h"
#include "tests/level/LevelTestAccess.h"

namespace {

// Adds one full load of weapons to the current world without clearing what an earlier call left
// there. It creates more than 200 objects, so the caller pauses the timer around it.
void Arm(engine::GameObject& shotTemplate) {
  ObjectsPool pool;
  for (int i = 0; i < 200; ++i) {
    engine::GameObject* g = pool.createObject(shotTemplate);
    // Spaces the shots evenly over a full turn, 1.8 degrees apart: i = 50 is a quarter turn, which
    // gives the direction (0, 0, 1).
    const float a = 6.2831853f * static_cast<float>(i) / 200;
    g->GetComponent<BullletDroneGun>()->Activate(glm::vec3(0, 1, 0), glm::vec3(std::cos(a), 0, std::sin(a)), 2);
  }
  for (int i = 0; i < 5; ++i) {
    StandartMissile* m = MissileLooks::Build(MissileBattery::Kind::Fireworks, i);
    m->transform().setPosition(glm::vec3(static_cast<float>(i) - 2, 0.5f, -3));
    m->gameObject()->SetActive(true);
  }
  for (int i = 0; i < 11; ++i) {
    engine::GameObject* s = AirStrikeLooks::Build(AirAttackController::TypeAirattack::rocket, nullptr);
    // Since 7 and 11 share no factor, each strike gets a row of its own and the rows are
    // scattered: i = 1 stands at x -4, z 2 and i = 2 at x -3, z -2. The position is set before
    // activation, so anything that activation runs already finds it.
    s->transform().setPosition(glm::vec3(static_cast<float>(i) - 5, 0, static_cast<float>((i * 7) % 11) - 5));
    s->SetActive(true);
  }
  BombWithTimer::Build()->Activate();
}

void BM_ArsenalFrame(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::Storage store;
  // The world lives in the inner block so that it is torn down while this local store is still
  // current; only then does the previous one come back.
  engine::Storage* previous = engine::Storage::SetCurrent(&store);
  {
    engine::World world;
    GameSounds::Register();
    engine::GameObject::Create("EventManager")->AddComponent<EventManager>();
    engine::GameObject::Create("LevelDataController")->AddComponent<LevelDataController>();
    // Enters 12 columns by 11 rows, 132 cells, straight into the grid; no grass objects are
    // created, so they add nothing to the frame.
    for (int z = 5; z > -6; --z)
      for (int x = -6; x < 6; ++x) LevelDataController::RegisterCell({x, z}, GameElementsList::GRASS);
    // Monsters for the missiles to home on.
    for (int i = 0; i < 4; ++i) {
      engine::GameObject* r = engine::GameObject::Create("Rival");
      r->setTag(GameElementsList::RIVAL);
      r->transform().setPosition(glm::vec3(static_cast<float>(i * 3) - 4, 0, 3));
    }
    LevelTestAccess::SetPlaying(true);
    engine::GameObject* shot = WeaponLooks::BuildShotTemplate(WeaponLooks::Shot::Plain, nullptr);
    int frames = 0;
    for (auto _ : state) {
      // The post-increment arms the scene before the very first frame and again at frames 120, 240
      // and so on, every two simulated seconds, so a long run keeps getting fresh weapons.
      if (frames++ % 120 == 0) {
        state.PauseTiming();
        Arm(*shot);
        state.ResumeTiming();
      }
      world.Frame(1.0 / 60);
    }
    LevelTestAccess::SetPlaying(false);
  }
  engine::Storage::SetCurrent(previous);
}
BENCHMARK(BM_ArsenalFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
