#include "level/layout/Kinds.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "foundation/GameElementsList.h"
#include "level/grid/StartPoint.h"
#include "level/layout/LevelDynamic.h"
#include "level/layout/LevelGenerator.h"
#include "level/layout/LevelLoader.h"

namespace {

// The entries of a layout stand side by side under "Objects", so the lawn counter and its
// generator find each other whichever comes first in the file.
template <class Other>
Other* Sibling(engine::GameObject& g) {
  engine::Transform* objects = g.transform().parent();
  if (!objects) return nullptr;
  for (engine::Transform* t : objects->children())
    if (Other* o = t->gameObject()->GetComponent<Other>()) return o;
  return nullptr;
}

void BuildGenerator(engine::GameObject& g, const LevelObject& o) {
  const Modules::Point at = o.Point("at");
  const glm::vec3 origin(static_cast<float>(at.x), 0, static_cast<float>(at.z));
  g.transform().setPosition(origin);
  auto* gen = g.AddComponent<LevelGenerator>();
  gen->width = o.Int("width");
  gen->height = o.Int("height");
  gen->numFreeLines = o.Int("numFreeLines");
  gen->freeCellsI = o.Int("freeCellsI");
  gen->freeCellsJ = o.Int("freeCellsJ");
  gen->grassCellsI = o.Ints("grassCellsI");
  gen->grassCellsJ = o.Ints("grassCellsJ");
  gen->complexity = o.Float("complexity");
  gen->grass = LevelLoader::CellTemplate(GameElementsList::GRASS);
  for (const std::string& kind : o.Strings("obstacles")) {
    if (auto t = LevelLoader::CellTemplate(kind))
      gen->obstacles.push_back(*t);
    else
      engine::Log::Error("LevelGenerator: no cell kind \"" + kind + "\" to build walls with");
  }

  // The cells go where the rows' cells of any layout go, so the lawn is dressed alike; the
  // mower starts on the start cell, where nothing stands.
  engine::Transform* layout = g.transform().parent() ? g.transform().parent()->parent() : nullptr;
  engine::GameObject* cells = engine::GameObject::Create("Cells", layout);
  cells->transform().setPosition(origin);
  gen->parent = &cells->transform();
  // A hedge all round, one cell out, stops the mower at the lawn's edge; it registers nothing,
  // so the grid's borders stay the lawn's own.
  for (int i = -1; i <= gen->width; ++i) {
    for (int j = -1; j <= gen->height; ++j) {
      if (i >= 0 && i < gen->width && j >= 0 && j < gen->height) continue;
      engine::GameObject* hedge = engine::GameObject::Create("Fence", &cells->transform());
      hedge->setTag(GameElementsList::BORDER_ELEMENT);
      hedge->transform().setLocalPosition({static_cast<float>(i), 0, static_cast<float>(j)});
      hedge->AddComponent<engine::BoxCollider>(glm::vec3(1), glm::vec3(0, 0.5f, 0));
    }
  }
  engine::GameObject* marker = engine::GameObject::Create("StartPoint", layout);
  marker->transform().setPosition(
      origin + glm::vec3(static_cast<float>(gen->freeCellsI), 0, static_cast<float>(gen->freeCellsJ)));
  marker->AddComponent<StartPoint>();

  if (auto* run = Sibling<LevelDynamic>(g)) run->levelGenerator = gen;
}

}  // namespace

void RegisterLayoutKinds() {
  if (LevelLoader::HasObjectKind("LevelGenerator")) return;
  LevelLoader::RegisterObjectKind("LevelDynamic", [](engine::GameObject& g, const LevelObject&) {
    auto* run = g.AddComponent<LevelDynamic>();
    run->levelGenerator = Sibling<LevelGenerator>(g);
  });
  LevelLoader::RegisterObjectKind("LevelGenerator", BuildGenerator);
}
