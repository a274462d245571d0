#include "level/mower/Turfer.h"

#include <cmath>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "foundation/CharactersData.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/GameEvents.h"
#include "level/flow/CameraController.h"
#include "level/flow/NeighbourState.h"
#include "level/grid/DestructibleStaticObj.h"
#include "level/grid/IGameElement.h"
#include "level/grid/Spray.h"
#include "level/grid/StartPoint.h"
#include "level/input/VirtualJoystikBrisk.h"
#include "level/mower/AudioController.h"
#include "level/mower/FuelController.h"
#include "level/mower/MoveController.h"
#include "level/mower/MoveControllerEvents.h"
#include "level/mower/MoveControllerTurf.h"
#include "level/mower/SpEffectGrassCut.h"
#include "services/achievements/AchievementsManager.h"

using Turfers::Controllers::AudioController;
using Turfers::Controllers::FuelController;
using Turfers::Controllers::MoveControllerTurf;

namespace {

constexpr char kNoMower[] = "Add Turfer on scene!";
constexpr float kObstacleCost = 0.2f;

Turfer* Mower() {
  Turfer* t = Turfer::root();
  if (!t) engine::Log::Warning(kNoMower);
  return t;
}

enum class Touch { Water, Grass, Driftwood, Spray, Stone, Fall, Ivy, Sand, Mud };

const std::map<std::string, Touch, std::less<>>& TagTable() {
  static const std::map<std::string, Touch, std::less<>> t = {
      {"Water", Touch::Water}, {"Grass", Touch::Grass}, {"Driftwood", Touch::Driftwood},
      {"Spray", Touch::Spray}, {"Stone", Touch::Stone}, {"Fall", Touch::Fall},
      {"Ivy", Touch::Ivy},     {"Sand", Touch::Sand},   {"Mud", Touch::Mud},
  };
  return t;
}

bool NameHas(const char* part) {
  Turfer* t = Turfer::root();
  return t && t->gameObject()->name().find(part) != std::string::npos;
}

}  // namespace

// ---- static accessors ----

glm::vec3 Turfer::GetPosition() {
  Turfer* t = Mower();
  return t ? t->transform().position() : glm::vec3(0);
}

glm::quat Turfer::GetRotation() {
  Turfer* t = Mower();
  if (!t) return glm::quat(1, 0, 0, 0);
  return (t->bodyForRotate ? t->bodyForRotate : &t->transform())->rotation();
}

glm::vec3 Turfer::GetVelocity() {
  Turfer* t = Mower();
  return t && t->moveController_ ? t->moveController_->rBodyVelocity() : glm::vec3(0);
}

glm::vec3 Turfer::GetVectorMoving() {
  const glm::vec3 v = GetVelocity();
  const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return len > 0 ? v / len : glm::vec3(0);
}

float Turfer::GetVelocityTotal() {
  const glm::vec3 v = GetVelocity();
  return std::sqrt(v.x * v.x + v.z * v.z);
}

std::optional<Modules::Point> Turfer::GetPointTQ() {
  Turfer* t = root();
  if (!t) return std::nullopt;
  return Modules::Point::GetPoint(t->transform());
}

engine::Transform* Turfer::GetTransformTQ() {
  Turfer* t = root();
  return t ? &t->transform() : nullptr;
}

engine::Transform* Turfer::GetParent() {
  Turfer* t = root();
  return t ? t->transform().parent() : nullptr;
}

float Turfer::GetNumFuel() {
  Turfer* t = root();
  return t && t->fuelController_ ? t->fuelController_->numFuel() : 0.0f;
}

uint8_t Turfer::GetNumStars() {
  Turfer* t = root();
  return t && t->fuelController_ ? t->fuelController_->GetNumStars() : 1;
}

void Turfer::AddEnergy(float num) {
  if (Turfer* t = Mower(); t && t->fuelController_) t->fuelController_->addFuel(num);
}

void Turfer::ApplyPowerupFuel() {
  if (Turfer* t = root(); t && t->fuelController_) t->fuelController_->ApplyPowerupFuel();
}

bool Turfer::IamInMUD() {
  Turfer* t = root();
  return t && t->IamInMud();
}

void Turfer::AddLamp() {
  Turfer* t = root();
  if (!t) return;
  const char* path = "GameElements/AdditionalElements/CharacterLight";
  if (!engine::Resources::HasPrefab(path)) return;
  const engine::Prefab* lamp = engine::Resources::LoadPrefab(path);
  if (!lamp) return;
  engine::GameObject* g = engine::GameObject::Instantiate(*lamp);
  g->transform().SetParent(&t->transform());
  g->transform().setLocalPosition(glm::vec3(0, g->transform().localPosition().y, 0));
}

bool Turfer::IsMillitary() { return NameHas("LawnMowerMilitary"); }
bool Turfer::IsSport() { return NameHas("LawnMowerSport"); }
bool Turfer::IsRacing() { return NameHas("LawnMowerEco"); }
bool Turfer::IsGraffiti() { return NameHas("LawnMowerGraffiti"); }
bool Turfer::IsSuperHero() {
  Turfer* t = root();
  return t && Data::CharactersData::GetPackID(t->gameObject()->name()) == "superhero.brackenmoor";
}
bool Turfer::FreezeTimeAvailable() {
  Turfer* t = root();
  return t && Data::CharactersData::FindRow(t->gameObject()->name()) &&
         Data::CharactersData::GetTypeAdditionalSettings(t->gameObject()->name()) == TypeAdditionalSettings::timeFreeze;
}

// ---- life ----

void Turfer::Awake() {
  std::string name = gameObject()->name();
  if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
  gameObject()->setName(name);
  boxCollider_ = GetComponentInChildren<engine::BoxCollider>();
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &Turfer::StartGame});
  for (SpEffectGrassCut* e : gameObject()->GetComponentsInChildren<SpEffectGrassCut>(true)) {
    const std::string& n = e->gameObject()->name();
    if (n == "SpEffGrassCut")
      spEffectGrassCut_ = e;
    else if (n == "SpEffGrassDriftwood")
      spEffectDriftwoodCut_ = e;
    else if (n == "SpEffSand")
      spEffectSand_ = e;
  }
  audioController_ = GetComponent<AudioController>();
  moveController_ = gameObject()->AddComponent<MoveControllerTurf>();
  moveController_->SetBodyToRotate(bodyForRotate);
  fuelController_ = gameObject()->AddComponent<FuelController>();
  fuelController_->Init(this);
  rBody_ = GetComponent<engine::Rigidbody>();
  if (rBody_) {
    defaultGravity_ = rBody_->useGravity;
    rigidbodyConstraints_ = rBody_->constraints;
  }
  root_ = this;
}

void Turfer::Start() { transform().setPosition(StartPoint::GetPosition()); }

void Turfer::OnDestroy() { EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &Turfer::StartGame}); }

void Turfer::StartGame() { EventManager::DispatchEvent(MoveControllerEvents::START_MOVE); }

engine::Transform* Turfer::GetTransform() { return &transform(); }
Modules::Point Turfer::GetPoint() { return Modules::Point::GetPoint(transform()); }

bool Turfer::IamInSand() const { return spEffectSand_ && spEffectSand_->Enabled(); }

bool Turfer::AbilityInvulnerable() const { return NeighbourState::AbilityInvulnerability(); }

void Turfer::Cost(float c) {
  if (fuelController_) fuelController_->Mulct(c);
}

void Turfer::SlowModeOn() {
  if (!moveController_) return;
  moveController_->middleMode = true;
  moveController_->updateVelocity();
}

void Turfer::SetNormalModeMovingAfterSand() {
  if (moveController_) {
    moveController_->middleMode = false;
    moveController_->updateVelocity();
  }
  if (spEffectSand_) spEffectSand_->disable();
}

void Turfer::crash(float energyDamage) {
  if (invulnerability || AbilityInvulnerable()) return;
  EventManager::DispatchEvent(GameControllers::CameraController::SHAKE);
  Cost(energyDamage);
}

void Turfer::PayObstacle(ObstacleSound sound, bool slowDown) {
  Cost(kObstacleCost);
  if (audioController_) {
    if (sound == ObstacleSound::Driftwood)
      audioController_->playDriftwood();
    else
      audioController_->playStone();
  }
  if (slowDown) SlowModeOn();
  EventManager::DispatchEvent(GameControllers::CameraController::SHAKE);
}

// ---- contacts ----

void Turfer::OnTriggerEnter(engine::Collider& other) {
  engine::GameObject* g = other.gameObject();
  const auto& table = TagTable();
  auto it = table.find(g->tag());
  if (it != table.end()) {
    const bool shielded = AbilityInvulnerable();
    switch (it->second) {
      case Touch::Grass:
        if (auto* e = g->GetComponent<IGameElement>()) e->destroy();
        if (spEffectGrassCut_) spEffectGrassCut_->push();
        if (audioController_) audioController_->playClip(audioController_->grassSound);
        break;
      case Touch::Driftwood:
        if (auto* e = g->GetComponent<IGameElement>()) e->destroy();
        if (spEffectDriftwoodCut_) spEffectDriftwoodCut_->push();
        if (!shielded) PayObstacle(ObstacleSound::Driftwood);
        AchievementsGame::AchievementsManager::RegisterAction("I_AM_IN_THE_TANK");
        break;
      case Touch::Spray: {
        if (auto* box = g->GetComponent<engine::BoxCollider>()) box->setEnabled(false);
        if (auto* spray = g->GetComponent<Spray>()) spray->cut();
        AchievementsGame::AchievementsManager::RegisterAction("I_AM_IN_THE_TANK");
        if (!shielded) PayObstacle(ObstacleSound::Driftwood);
        break;
      }
      case Touch::Stone:
        if (!shielded) PayObstacle(ObstacleSound::Driftwood);
        break;
      case Touch::Ivy:
        if (!shielded) PayObstacle(ObstacleSound::Stone, true);
        break;
      case Touch::Sand:
        AchievementsGame::AchievementsManager::RegisterAction("OFF_ROAD_VEHICLE");
        if (!shielded) {
          SlowModeOn();
          if (spEffectSand_) spEffectSand_->push();
        }
        break;
      case Touch::Water:
      case Touch::Fall:
      case Touch::Mud:
        // Nothing until falls, water and mud exist: they hold the mower by rules of their own.
        break;
    }
  }
  if (g->name().find("Quadrocopter") != std::string::npos) {
    PayObstacle(ObstacleSound::Stone);
  }
}

void Turfer::OnTriggerExit(engine::Collider& other) {
  const std::string& tag = other.gameObject()->tag();
  if (tag == GameElementsList::SAND || tag == GameElementsList::IVY) SetNormalModeMovingAfterSand();
}

// Under the superhero ability the mower rams breakable obstacles; without it they just block.
void Turfer::OnCollisionEnter(const engine::Collision& c) {
  if (!c.gameObject || !AbilityInvulnerable()) return;
  const std::string& tag = c.gameObject->tag();
  if (tag != GameElementsList::DESCTRUCTIBLE_STATIC_OBJECT && tag != GameElementsList::DESCTRUCTIBLE_DYNAMICAL_OBJECT)
    return;
  if (auto* d = c.gameObject->GetComponent<DestructibleStaticObj>()) d->Damage(10);
}

void Turfer::OnCollisionExit(const engine::Collision& c) {
  if (!c.gameObject) return;
  const std::string& tag = c.gameObject->tag();
  if (tag != GameElementsList::NOT_DESCTRUCTIBLE_DYNAMICAL_OBJECT &&
      tag != GameElementsList::DESCTRUCTIBLE_DYNAMICAL_OBJECT)
    return;
  StopRoutine(correctPos_);
  correctPos_ = StartRoutine(CorrectPositionLater());
}

// ---- revival ----

void Turfer::LivenUp(bool correctPos) {
  Turfer* t = root();
  if (!t) return;
  t->CancelRevivals();
  t->falling_ = false;
  engine::Transform* body = t->bodyForRotate;
  if (correctPos) {
    t->transform().setPosition(StartPoint::GetPosition());
    t->transform().setRotation(glm::quat(1, 0, 0, 0));
    if (body) body->setRotation(glm::quat(1, 0, 0, 0));
  }
  if (body) body->gameObject()->SetActive(true);
  if (t->rBody_) {
    t->rBody_->constraints = t->rigidbodyConstraints_;
    t->rBody_->useGravity = t->defaultGravity_;
  }
  if (MoveControllerTurf* m = t->moveController_) {
    m->windForce = glm::vec3(0);
    m->updateVelocity();
    m->resetRBody();
    m->ResetVector();
    m->resetMidleMode();
  }
  if (t->boxCollider_) {
    t->boxCollider_->setEnabled(true);
    t->boxCollider_->isTrigger = false;
  }
  if (t->spEffectSand_) t->spEffectSand_->disable();
  MoveControllerTurf::Block = false;
  MoveController::Block = false;
  t->StartInvulnerability();
  VirtualJoystikBrisk::ResetVector();
}

void Turfer::CancelRevivals() {
  StopRoutine(failed_);
  failed_ = {};
  StopRoutine(mudRevival_);
  mudRevival_ = {};
}

void Turfer::StartInvulnerability() {
  StopRoutine(grace_);
  grace_ = StartRoutine(Grace());
}

engine::Routine Turfer::Grace() {
  invulnerability = true;
  co_await engine::WaitForSeconds(1);
  invulnerability = false;
  grace_ = {};
}

engine::Routine Turfer::CorrectPositionLater() {
  co_await engine::WaitForSeconds(0.1);
  if (moveController_) moveController_->correctPosition(true);
  correctPos_ = {};
}
