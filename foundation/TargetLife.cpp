#include "foundation/TargetLife.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

std::shared_ptr<engine::LifeToken> LifeOfTarget(const void* target) {
  if (!target || !engine::World::Exists()) return nullptr;
  const auto& objects = engine::World::Current().Objects();
  for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
    engine::GameObject* g = it->get();
    if (!g->alive()) continue;
    if (static_cast<const void*>(g) == target) return g->life();
    for (const auto& c : g->components()) {
      // A method of a derived class binds the most derived address; one of Component's own
      // line of bases binds the component's.
      if (static_cast<const void*>(c.get()) == target || dynamic_cast<const void*>(c.get()) == target) return c->life();
    }
  }
  return nullptr;
}
