#include "level/grid/Grass.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "foundation/GameElementsList.h"
#include "level/pickups/Coins.h"
#include "level/grid/GrassController.h"
#include "level/grid/LevelDataController.h"
#include "services/achievements/AchievementsManager.h"

using GameControllers::GrassController;

void Grass::Awake() {
  if (!GetComponent<GrassMaterialLoader>()) gameObject()->AddComponent<GrassMaterialLoader>();
}

void Grass::Start() {
  GrassController::AddGrass();
  type = accessBoxMoving ? GameElementsList::GRASS : GameElementsList::GRASS_BLOCK_BOX_MOVING;
  init();
  LevelDataController::RegisterGrassNotForEnergy(point);
  if (auto* box = GetComponent<engine::BoxCollider>()) box->size = SIZE_COLLIDER_BOX;
}

void Grass::destroy() {
  if (!notForEnergyPlace) LevelDataController::UnRegisterGrassNotForEnergy(point);
  // The last tile ends the level here, while it still stands on its cell.
  GrassController::RemoveGrass();
  CoinsGenerator::CheckToGenerateCoin();
  IGameElement::destroy(accessBoxMoving);
  AchievementsGame::AchievementsManager::RegisterAction("GRASSES_1000");
  // A tile that boxes may not cross keeps its cell barred after it is cut.
  if (!accessBoxMoving) LevelDataController::RegisterCell(point, type);
}

void GrassMaterialLoader::InitMaterials() {
  if (MaterialsInited) return;
  MaterialsInited = true;
  for (int i = 1; i <= 10; ++i)
    MaterialsGrass[static_cast<size_t>(i - 1)] =
        engine::Resources::Load<engine::Material>("Materials/AroundWorld/Grass" + std::to_string(i));
}

int GrassMaterialLoader::PickMaterial() {
  if (engine::Random::Range(0.0f, 1.0f) > 0.3f) return 0;
  return engine::Random::Range(1, 10);
}

void GrassMaterialLoader::Awake() {
  InitMaterials();
  auto* r = GetComponent<engine::MeshRenderer>();
  if (!r) r = GetComponentInChildren<engine::MeshRenderer>();
  const auto& m = MaterialsGrass[static_cast<size_t>(PickMaterial())];
  if (r && m) r->setMaterial(m);
}
