#include "level/grid/Grass.h"
#include "level/grid/GrassMaterialLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "foundation/GameElementsList.h"
#include "level/grid/GrassController.h"
#include "level/grid/LevelDataController.h"
#include "level/pickups/CoinsGenerator.h"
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
