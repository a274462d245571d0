/*
 * Picks a grass look at random and puts it on the tile's renderer. The materials are shared by all
 * tiles: the first loader to wake fetches them and the rest reuse them.
 */
#include "level/grid/GrassMaterialLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "foundation/GameElementsList.h"
#include "level/grid/Grass.h"
#include "level/grid/GrassController.h"
#include "level/grid/LevelDataController.h"
#include "services/achievements/AchievementsManager.h"

using GameControllers::GrassController;

void GrassMaterialLoader::InitMaterials() {
  if (MaterialsInited) return;
  MaterialsInited = true;
  // Names count from 1 and indices from 0, so Grass1 lands at index 0.
  for (int i = 1; i <= 10; ++i)
    MaterialsGrass[static_cast<size_t>(i - 1)] =
        engine::Resources::Load<engine::Material>("Materials/AroundWorld/Grass" + std::to_string(i));
}

int GrassMaterialLoader::PickMaterial() {
  // A draw of 0.75 gives the first look at once; 0.2 goes on to the second draw.
  if (engine::Random::Range(0.0f, 1.0f) > 0.3f) return 0;
  return engine::Random::Range(1, 10);
}

void GrassMaterialLoader::Awake() {
  InitMaterials();
  auto* r = GetComponent<engine::MeshRenderer>();
  if (!r) r = GetComponentInChildren<engine::MeshRenderer>();
  const auto& m = MaterialsGrass[static_cast<size_t>(PickMaterial())];
  // A look that did not load leaves the renderer as it was.
  if (r && m) r->setMaterial(m);
}
