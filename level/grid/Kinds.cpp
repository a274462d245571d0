#include "level/grid/Kinds.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/GameElementsList.h"
#include "level/grid/BorderElement.h"
#include "level/grid/Driftwood.h"
#include "level/grid/FreeCell.h"
#include "level/grid/Grass.h"
#include "level/grid/Resource.h"
#include "level/grid/Sand.h"
#include "level/grid/Spray.h"
#include "level/grid/Stone.h"
#include "level/grid/Tree.h"
#include "level/layout/LevelLoader.h"
#include "level/layout/LevelLook.h"

namespace {

using glm::vec3;
namespace GEL = GameElementsList;

// A collider standing on the cell, from the ground up.
void CellCollider(engine::GameObject& g, float width, float height, bool trigger) {
  auto* c = g.AddComponent<engine::BoxCollider>(vec3(width, height, width), vec3(0, height / 2, 0));
  c->isTrigger = trigger;
}

template <class Element>
LevelLoader::CellBuilder Simple(float width, float height, bool trigger) {
  return [=](engine::GameObject& g) {
    g.AddComponent<Element>();
    if (width > 0) CellCollider(g, width, height, trigger);
  };
}

void GrassCell(engine::GameObject& g, bool accessBoxMoving) {
  // Boxes may not cross some tiles, but the mower cuts them all alike.
  g.setTag(GEL::GRASS);
  g.AddComponent<engine::MeshRenderer>(LevelLook::Parts().grass, nullptr);
  auto* box = g.AddComponent<engine::BoxCollider>(Grass::SIZE_COLLIDER_BOX, vec3(0, 0.05f, 0));
  box->isTrigger = true;
  g.AddComponent<Grass>()->accessBoxMoving = accessBoxMoving;
}

void SprayCell(engine::GameObject& g, float angularVelocity) {
  const LevelLook::Looks& l = LevelLook::Parts();
  g.setTag(GEL::SPRAY);
  auto* box = g.AddComponent<engine::BoxCollider>(vec3(0.6f, 0.5f, 0.6f), vec3(0, 0.25f, 0));
  box->isTrigger = true;
  engine::GameObject* spray = engine::GameObject::Create("Spray", &g.transform());
  spray->AddComponent<engine::MeshRenderer>(l.sprinkler, l.water);
  engine::GameObject* fountain = engine::GameObject::Create("Fountain", &g.transform());
  fountain->AddComponent<engine::MeshRenderer>(l.sprinkler, l.water);
  fountain->transform().setLocalScale(vec3(1.6f, 3, 1.6f));
  fountain->SetActive(false);
  auto* s = g.AddComponent<Spray>();
  s->spray = spray;
  s->fountain = fountain;
  s->angularVelocity = angularVelocity;
}

}  // namespace

void RegisterGridKinds() {
  if (LevelLoader::HasCellKind(GEL::GRASS)) return;
  LevelLoader::RegisterCellKind(GEL::FREE, Simple<FreeCell>(0, 0, false));
  LevelLoader::RegisterCellKind(GEL::BORDER_ELEMENT, Simple<BorderElement>(1.f, 1.f, false));
  LevelLoader::RegisterCellKind(GEL::TREE, Simple<Tree>(0.8f, 1.f, false));
  LevelLoader::RegisterCellKind(GEL::STONE, Simple<Stone>(0.8f, 0.5f, true));
  LevelLoader::RegisterCellKind(GEL::SAND, Simple<Sand>(1.f, 0.2f, true));
  LevelLoader::RegisterCellKind(GEL::DRIFTWOOD, Simple<Driftwood>(0.8f, 0.3f, true));
  LevelLoader::RegisterCellKind(GEL::RESOURCE, [](engine::GameObject& g) {
    g.AddComponent<Resource>()->type = GEL::RESOURCE;
    CellCollider(g, 0.5f, 0.5f, true);
  });
  LevelLoader::RegisterCellKind(GEL::GRASS, [](engine::GameObject& g) { GrassCell(g, true); });
  LevelLoader::RegisterCellKind(GEL::GRASS_BLOCK_BOX_MOVING, [](engine::GameObject& g) { GrassCell(g, false); });
  LevelLoader::RegisterCellKind(GEL::SPRAY, [](engine::GameObject& g) { SprayCell(g, 10); });
  LevelLoader::RegisterObjectKind("Spray", [](engine::GameObject& g, const LevelObject& o) {
    const Modules::Point p = o.Point("at");
    g.transform().setPosition(vec3(static_cast<float>(p.x), 0, static_cast<float>(p.z)));
    SprayCell(g, o.Float("angularVelocity"));
  });
}
