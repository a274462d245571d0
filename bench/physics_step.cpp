// Cost of one physics step on a lawn-sized scene: 400 grass triggers and 40 moving bodies; and a
// built lawn with 20 crates, 10 electric fences and 12 ivy patches that the mower drives through
// (the target is under 0.5 ms a step).
#include <benchmark/benchmark.h>

#include <cmath>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "level/flow/LevelScene.h"
#include "level/grid/Box.h"
#include "level/layout/LevelFile.h"
#include "level/layout/LevelLoader.h"
#include "level/layout/LevelLook.h"

namespace {

void BM_PhysicsStep_400Triggers_40Bodies(benchmark::State& state) {
  engine::World world;
  for (int x = 0; x < 20; ++x)
    for (int z = 0; z < 20; ++z) {
      auto* g = engine::GameObject::Create("Grass");
      g->transform().setPosition({static_cast<float>(x), 0, static_cast<float>(z)});
      g->AddComponent<engine::BoxCollider>(glm::vec3(0.9f, 0.2f, 0.9f))->isTrigger = true;
    }
  std::vector<engine::Rigidbody*> bodies;
  for (int i = 0; i < 40; ++i) {
    auto* g = engine::GameObject::Create("Walker");
    g->transform().setPosition({static_cast<float>(i % 20), 0.1f, static_cast<float>(i / 2)});
    g->AddComponent<engine::BoxCollider>(glm::vec3(0.15f, 0.1f, 0.15f));
    auto* rb = g->AddComponent<engine::Rigidbody>();
    rb->constraints = engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation;
    bodies.push_back(rb);
  }
  engine::Physics& physics = engine::Physics::Instance();
  int step = 0;
  for (auto _ : state) {
    // Everyone drives in a circle of radius ~2 at the mower's 4.6 units a second.
    const float t = static_cast<float>(step++) * 0.02f;
    for (size_t i = 0; i < bodies.size(); ++i) {
      const float a = t * 2.3f + static_cast<float>(i);
      bodies[i]->setVelocity({4.6f * std::cos(a), 0, 4.6f * std::sin(a)});
    }
    physics.PhysicsStep(0.02f);
  }
  state.counters["contacts"] = static_cast<double>(physics.ContactCount());
}
BENCHMARK(BM_PhysicsStep_400Triggers_40Bodies)->Unit(benchmark::kMicrosecond);

// 20 x 12 cells of grass, crates on every other cell of rows 1 and 5, a fence along row 8 and
// ivy in rows 10 and 11.
std::string ObjectsLawn() {
  std::vector<std::string> ground(12, std::string(20, '.')), blocks(12, std::string(20, '.'));
  for (int c = 0; c < 20; c += 2) {
    ground[1][static_cast<size_t>(c)] = ground[5][static_cast<size_t>(c)] = '_';
    blocks[1][static_cast<size_t>(c)] = blocks[5][static_cast<size_t>(c)] = 'X';
  }
  std::string hedges, ivy;
  for (int c = 0; c < 10; ++c) {
    ground[8][static_cast<size_t>(c)] = '_';
    blocks[8][static_cast<size_t>(c)] = 'H';
    hedges += std::string(c ? ", " : "") + "[" + std::to_string(c - 6) + ", -3]";
  }
  for (int c = 0; c < 12; ++c) {
    const size_t row = c < 6 ? 10 : 11, col = static_cast<size_t>(c % 6) * 3;
    ground[row][col] = 'i';
    ivy += std::string(c ? ", " : "") + "[" + std::to_string(static_cast<int>(col) - 6) + ", " +
           std::to_string(5 - static_cast<int>(row)) + "]";
  }
  auto rows = [](const std::vector<std::string>& r) {
    std::string s;
    for (const auto& x : r) s += std::string(s.empty() ? "" : ", ") + "\"" + x + "\"";
    return s;
  };
  return R"({"version": 1, "settings": {}, "start": [-5, 5], "ground": [)" + rows(ground) + R"(], "blocks": [)" +
         rows(blocks) + R"(], "objects": [{"kind": "HedgeButton", "at": [12, 5], "hedges": [)" + hedges +
         R"(]}, {"kind": "IvyManager", "ivy": [)" + ivy + "]}]}";
}

void BM_PhysicsStep_LevelObjects(benchmark::State& state) {
  engine::Log::SetStderrLevel(engine::LogLevel::Error);
  engine::World world;
  LevelFile level;
  std::vector<LevelProblem> problems;
  if (!LevelFile::Read(ObjectsLawn(), "objects.json", level, problems)) {
    state.SkipWithError(problems[0].ToString().c_str());
    return;
  }
  LevelLook::Register();
  RegisterLevelKinds();
  LevelLoader::Build(*engine::GameObject::Create("Level"), level);
  world.Frame(0.2);  // every element starts; crates and fences register
  // A mower-sized body sweeping the lawn row by row, through crates, fences and ivy alike.
  auto* mower = engine::GameObject::Create("Mower");
  mower->setTag("Turfer");
  mower->AddComponent<engine::BoxCollider>(glm::vec3(0.8f, 0.5f, 0.8f), glm::vec3(0, 0.25f, 0));
  auto* body = mower->AddComponent<engine::Rigidbody>();
  body->constraints = engine::RigidbodyConstraints::FreezePositionY | engine::RigidbodyConstraints::FreezeRotation;
  std::vector<engine::Transform*> crates;
  for (Box* b : engine::GameObject::FindObjectsOfType<Box>()) crates.push_back(&b->transform());
  engine::Physics& physics = engine::Physics::Instance();
  int step = 0;
  for (auto _ : state) {
    const int row = (step / 100) % 12;
    mower->transform().setPosition({-6.0f + static_cast<float>(step % 100) * 0.2f, 0, 5.0f - static_cast<float>(row)});
    body->setVelocity({4.6f, 0, 0});
    // The crates slide a little each step, as pushed ones do.
    for (size_t i = 0; i < crates.size(); ++i) {
      glm::vec3 p = crates[i]->position();
      p.z += ((step + static_cast<int>(i)) % 20 < 10 ? 0.01f : -0.01f);
      crates[i]->setPosition(p);
    }
    physics.PhysicsStep(0.02f);
    ++step;
  }
  state.counters["colliders"] = static_cast<double>(physics.ColliderCount());
  state.counters["crates"] = static_cast<double>(crates.size());
}
BENCHMARK(BM_PhysicsStep_LevelObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
