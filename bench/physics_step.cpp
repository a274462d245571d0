// Cost of one physics step on a lawn-sized scene: 400 grass triggers and 40 moving bodies.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"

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

}  // namespace

BENCHMARK_MAIN();
