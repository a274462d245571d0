/*
 * Turns the mower's trigger and collision contacts into fuel costs, sounds, effects and movement
 * locks, and brings it back after a fall or a mud hold. Triggers are sorted by tag; a pit, water
 * or mud sets both static Block flags and starts a delayed routine, which ends in LivenUp or, for
 * a mower that frees itself, in MudDisable. Fuel is taken through Cost, and crash puts the grace,
 * the ability and the force fields in front of it. The static accessors work on root_, which Awake
 * sets, and fall back to neutral values while there is no mower.
 */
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
#include "foundation/KelvoTween.h"
#include "level/flow/Game.h"
#include "level/input/ControlManager.h"
#include "level/flow/CameraController.h"
#include "level/flow/NeighbourState.h"
#include "level/grid/DestructibleStaticObj.h"
#include "level/grid/IGameElement.h"
#include "level/grid/IRival.h"
#include "level/grid/Mud.h"
#include "level/grid/Spray.h"
#include "level/grid/StartPoint.h"
#include "level/grid/Water.h"
#include "level/input/VirtualJoystikBrisk.h"
#include "level/mower/AudioController.h"
#include "level/mower/FuelController.h"
#include "level/mower/ITurferPowerup.h"
#include "level/mower/MoveController.h"
#include "level/mower/MoveControllerEvents.h"
#include "level/mower/MoveControllerTurf.h"
#include "level/mower/MowerModels.h"
#include "level/mower/SpEffectGrassCut.h"
#include "services/achievements/AchievementsManager.h"

using Turfers::Controllers::AudioController;
using Turfers::Controllers::FuelController;
using Turfers::Controllers::MoveControllerTurf;

namespace {

constexpr char kNoMower[] = "Add Turfer on scene!";
// Paid for an obstacle, for a touch of a quadrocopter and for ramming a monster that is not a
// boss.
constexpr float kObstacleCost = 0.2f;
// A fall into a pit or water, and a mud hold.
constexpr float kFallCost = 0.25f;
constexpr float kMudCost = 0.25f;
constexpr float kFallSlide = 2.5f;  // toward the pit's centre, units a second
// Taken off the mower's own height while it is drawn to the middle of the mud. The ability's
// release sets the height back to 0, a revival to that of the start point.
constexpr float kMudSink = 0.15f;
constexpr float kBossRamCostAtLowFuel = 0.4f;
constexpr int8_t kRamDamage = 9;

// For accessors that expect a mower: a missing one is logged. Those that call root() directly stay
// silent about it.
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

// A substring match on the object's name, so a longer name containing the part counts too. False
// without a mower.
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
  // glm's constructor takes w first, so this is the identity rotation.
  if (!t) return glm::quat(1, 0, 0, 0);
  // The heading is carried by the child model when one is set; the root's own rotation is the
  // fallback.
  return (t->bodyForRotate ? t->bodyForRotate : &t->transform())->rotation();
}

glm::vec3 Turfer::GetVelocity() {
  Turfer* t = Mower();
  return t && t->moveController_ ? t->moveController_->rBodyVelocity() : glm::vec3(0);
}

// The direction of travel as a unit vector: (3, 0, 4) has length 5 and gives (0.6, 0, 0.8). The
// length check keeps a standing mower from dividing by zero.
glm::vec3 Turfer::GetVectorMoving() {
  const glm::vec3 v = GetVelocity();
  const float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  return len > 0 ? v / len : glm::vec3(0);
}

// Ground speed: the vertical part is left out, so (3, -2, 4) gives 5 even while the mower drops.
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

// Without a mower or its fuel controller the answer is 1, not 0.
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
  if (!engine::Resources::HasPrefab(MowerModels::LAMP_PATH)) return;
  const engine::Prefab* lamp = engine::Resources::LoadPrefab(MowerModels::LAMP_PATH);
  if (!lamp) return;
  engine::GameObject* g = engine::GameObject::Instantiate(*lamp);
  g->transform().SetParent(&t->transform());
  // Centres the lamp on the mower but keeps its own height. The parent has to be set first, since
  // the position is local to it.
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
  // The catalogue row is looked up before its type is read, so a name without a row gives false.
  Turfer* t = root();
  return t && Data::CharactersData::FindRow(t->gameObject()->name()) &&
         Data::CharactersData::GetTypeAdditionalSettings(t->gameObject()->name()) == TypeAdditionalSettings::timeFreeze;
}

// ---- life ----

void Turfer::Awake() {
  // The name serves as the character's id in the catalogue lookups, so the suffix of an
  // instantiated object has to go first; 7 is the length of "(Clone)".
  std::string name = gameObject()->name();
  if (auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
  gameObject()->setName(name);
  boxCollider_ = GetComponentInChildren<engine::BoxCollider>();
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &Turfer::StartGame});
  for (SpEffectGrassCut* e : gameObject()->GetComponentsInChildren<SpEffectGrassCut>(true)) {
    // The effects are told apart by the name of their object. One that is absent leaves its
    // pointer null, which is why the uses below test it.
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
    // Kept because a fall switches gravity on and both falls and mud lift the constraints; LivenUp
    // restores these saved values.
    defaultGravity_ = rBody_->useGravity;
    rigidbodyConstraints_ = rBody_->constraints;
  }
  // Set before the power-ups are made, so code run by their Init can already reach this mower
  // through root().
  root_ = this;
  CreatePowerups();
}

void Turfer::CreatePowerups() {
  // Gives null for a path with no registered prefab, so each power-up is optional.
  auto make = [](const char* path) -> engine::GameObject* {
    if (!engine::Resources::HasPrefab(path)) return nullptr;
    const engine::Prefab* p = engine::Resources::LoadPrefab(path);
    return p ? engine::GameObject::Instantiate(*p) : nullptr;
  };
  forceField_ = make("Powerups/ForceField");
  forceFieldBlue_ = make("Powerups/ForceFieldBlue");
  shockwavePowerup_ = make("Powerups/ShockwaveTurfer");
  if (ITurferPowerup* blue = PowerupOf(forceFieldBlue_)) blue->Init();
  if (ITurferPowerup* wave = PowerupOf(shockwavePowerup_)) wave->Init();
}

// The handle is weak: an object destroyed elsewhere reads as null, and callers treat it like one
// that was never made.
ITurferPowerup* Turfer::PowerupOf(const engine::Weak<engine::GameObject>& object) {
  engine::GameObject* g = object.get();
  return g ? g->GetComponentInChildren<ITurferPowerup>(true) : nullptr;
}

void Turfer::Start() {
  transform().setPosition(StartPoint::GetPosition());
  for (const auto* field : {&forceField_, &forceFieldBlue_})
    if (engine::GameObject* g = field->get()) g->SetActive(false);
}

bool Turfer::forceFieldEnabled() const {
  ITurferPowerup* f = PowerupOf(forceField_);
  return f && f->activeSelf();
}

bool Turfer::forceFieldBlueEnabled() const {
  ITurferPowerup* f = PowerupOf(forceFieldBlue_);
  return f && f->activeSelf();
}

// Must name the same object and method as the registration in Awake, so that no listener is left
// pointing at a destroyed mower.
void Turfer::OnDestroy() { EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &Turfer::StartGame}); }

// The mower does not set itself moving here; it passes the start of the game on as START_MOVE.
void Turfer::StartGame() { EventManager::DispatchEvent(MoveControllerEvents::START_MOVE); }

engine::Transform* Turfer::GetTransform() { return &transform(); }
Modules::Point Turfer::GetPoint() { return Modules::Point::GetPoint(transform()); }

// Read off the sand effect: true from the push on entering sand until the burst runs out or is
// disabled.
bool Turfer::IamInSand() const { return spEffectSand_ && spEffectSand_->Enabled(); }

bool Turfer::AbilityInvulnerable() const { return NeighbourState::AbilityInvulnerability(); }

void Turfer::Cost(float c) {
  if (fuelController_) fuelController_->Mulct(c);
}

// The flag and updateVelocity go together, here and in the method that ends the slow mode, so the
// controller recomputes its speed as soon as the flag changes.
void Turfer::SlowModeOn() {
  if (!moveController_) return;
  moveController_->middleMode = true;
  moveController_->updateVelocity();
}

// Leaving ivy ends here as well, since ivy slows the mower through PayObstacle.
void Turfer::SetNormalModeMovingAfterSand() {
  if (moveController_) {
    moveController_->middleMode = false;
    moveController_->updateVelocity();
  }
  if (spEffectSand_) spEffectSand_->disable();
}

// The order of the checks matters. The grace and the ability swallow the hit without even a shake;
// past them the camera shakes whether or not a field holds. The blue field is asked before the red
// one, so with both up the red is not used up. The red one is destroyed by the hit it absorbs, and
// only a hit that passes them all costs fuel.
void Turfer::crash(float energyDamage) {
  if (invulnerability || AbilityInvulnerable()) return;
  EventManager::DispatchEvent(GameControllers::CameraController::SHAKE);
  if (forceFieldBlueEnabled()) return;
  if (forceFieldEnabled()) {
    PowerupOf(forceField_)->DestroyForceField();
    return;
  }
  Cost(energyDamage);
}

// Goes to Cost directly, not through crash, so the respawn grace and the force fields do not
// absorb it.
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
  // A tag outside the table skips the switch, but the check by name after it still runs.
  auto it = table.find(g->tag());
  if (it != table.end()) {
    // The ability spares the mower the cost and the slowing; grass, driftwood and sprays are still
    // cut.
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
        // The box goes off before the cut, so a spray already hit does not trigger through it
        // again.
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
        // Ivy both costs fuel and slows the mower, while sand slows it without a cost.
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
        // The ability does not prevent the fall. It is asked later, in failed(), where it spares
        // the fuel.
        fallIntoPit(other, true);
        AchievementsGame::AchievementsManager::RegisterAction("DIVER");
        break;
      case Touch::Fall:
        fallIntoPit(other, false);
        break;
      case Touch::Mud:
        IntoMud(other);
        break;
    }
  }
  // Recognised by name, outside the switch, so this cost comes on top of whatever the tag did.
  if (g->name().find("Quadrocopter") != std::string::npos) {
    PayObstacle(ObstacleSound::Stone);
  }
}

void Turfer::OnTriggerExit(engine::Collider& other) {
  const std::string& tag = other.gameObject()->tag();
  if (tag == GameElementsList::SAND || tag == GameElementsList::IVY) SetNormalModeMovingAfterSand();
  // This may follow a LivenUp that has already moved the mower out. Running again only sets the
  // same states and sends the event.
  if (tag == GameElementsList::MUD) MudDisable();
}

// ---- falls ----

void Turfer::fallIntoPit(engine::Collider& other, bool waterSpray) {
  if (MoveController::Block) return;  // locked: stuck in mud, or already falling
  // The two flags are set and cleared together throughout; the test above reads just one of them,
  // so they must not drift apart.
  MoveControllerTurf::Block = true;
  MoveController::Block = true;
  falling_ = true;
  if (rBody_) {
    // Gravity and free axes let the body drop and turn. LivenUp puts both back.
    rBody_->useGravity = true;
    rBody_->constraints = engine::RigidbodyConstraints::None;
  }
  // Stopped before the velocity is set, so that no running movement routine steers the mower
  // during the drop.
  if (moveController_) moveController_->StopAllRoutines();
  if (rBody_) {
    const glm::vec3 to = other.transform().position() - transform().position();
    const float len = glm::length(to);
    // The offset is scaled to a fixed speed: a centre lying (0, 0, 5) away gives (0, 0, 2.5). A
    // mower exactly at the centre has no direction, so it gets zero instead of a division by zero.
    rBody_->setVelocity(len > 0 ? to / len * kFallSlide : glm::vec3(0));
  }
  // Without its box the mower neither rests on the ground nor touches other things on the way
  // down.
  if (boxCollider_) boxCollider_->setEnabled(false);
  if (waterSpray)
    if (auto* water = other.gameObject()->GetComponent<Water>()) water->sprayEffect(transform().position());
  // "isLocal" is no key of the tween: the tilt is a world angle.
  KelvoTween::Of(gameObject())->RotateTo(KelvoTween::Hash("isLocal", true, "z", -33.0f, "time", 0.5f));
  StopRoutine(failed_);
  failed_ = StartRoutine(failed(1));
}

engine::Routine Turfer::failed(float delayToDispatchFiled) {
  if (!Game::PlayState()) co_return;  // the level is over: it stays where it fell
  MoveControllerTurf::Block = true;
  MoveController::Block = true;
  if (boxCollider_) boxCollider_->setEnabled(false);
  co_await engine::WaitForSeconds(delayToDispatchFiled);
  // The handle is dropped before LivenUp runs: CancelRevivals stops whatever failed_ holds, which
  // would otherwise be this very routine.
  failed_ = {};
  // The tank may have run dry during the drop: the level ended meanwhile, and a continue brings
  // the mower back without this cost.
  if (!Game::PlayState()) co_return;
  if (!AbilityInvulnerable()) Cost(kFallCost);
  LivenUp(true);
}

// ---- mud ----

bool Turfer::AbilityFreesFromMud() const {
  // Two types can free themselves, and only until the special setting is used; after that mud
  // holds them like other mowers.
  const std::string& id = gameObject()->name();
  if (!Data::CharactersData::FindRow(id)) return false;
  const TypeAdditionalSettings type = Data::CharactersData::GetTypeAdditionalSettings(id);
  return (type == TypeAdditionalSettings::fromMud || type == TypeAdditionalSettings::superhero) &&
         !NeighbourState::SpecialSettingUsed();
}

void Turfer::IntoMud(engine::Collider& other) {
  if (AbilityInvulnerable()) return;  // the superhero drives over mud as over free ground
  AchievementsGame::AchievementsManager::RegisterAction("PIG");
  // As a trigger the box no longer collides, so the mower can sink without being pushed out.
  // MudDisable and LivenUp make it solid again.
  if (boxCollider_) boxCollider_->isTrigger = true;
  // Read before stop() below, so that it is the heading the mower arrived with; the release hands
  // it back to the controller.
  const std::string vector = moveController_ ? moveController_->GetCurrentVector() : std::string();
  Mud* m = other.gameObject()->GetComponent<Mud>();
  mud_ = m;
  if (m) m->sprayEffect();
  MoveControllerTurf::Block = true;
  MoveController::Block = true;
  if (moveController_) moveController_->stop();
  if (rBody_) rBody_->constraints = engine::RigidbodyConstraints::None;
  // Sinks into the middle of the cell.
  const glm::vec3 at = other.transform().position();
  // Half the normal speed; without a controller 4 is assumed, which gives 2.
  const float speed = (moveController_ ? moveController_->GetNormalVelocity() : 4.0f) * 0.5f;
  KelvoTween::Of(gameObject())->MoveTo(KelvoTween::Hash("position",
                                                        glm::vec3(at.x, transform().position().y - kMudSink, at.z),
                                                        "speed", speed, "ignoretimescale", true));
  // At most one end of a mud hold is pending. Both kinds wait in real time, as the sinking does,
  // so a changed time scale does not stretch them; a fall waits in game time.
  StopRoutine(mudRevival_);
  if (AbilityFreesFromMud()) {
    mudRevival_ = StartRoutine(DispatchContactMudAfterDelay(0.5f, vector));
  } else {
    // Taken at the start of the hold, whereas a fall is paid for after its wait.
    Cost(kMudCost);
    mudRevival_ = StartRoutine(LivenupAfterDelay(1));
    if (audioController_) audioController_->playUp(audioController_->driftwoodSound);
  }
}

// The heading is taken by value because the routine outlives the local string in IntoMud.
engine::Routine Turfer::DispatchContactMudAfterDelay(float delay, std::string vector) {
  co_await engine::WaitRealSeconds(delay);
  // Cleared before the event and the command go out: should either lead to LivenUp, CancelRevivals
  // then finds no handle and does not stop this routine halfway.
  mudRevival_ = {};
  EventManager::DispatchEvent(EVENT_CONTACT_MUD);
  Controls::ControlManager::DispatchCommand(Controls::ControlManager::CommandType::useAdditionalOpportunityTurfer);
  if (audioController_) audioController_->playUp(audioController_->fullTankSound);
  MudDisable();
  glm::vec3 p = transform().position();
  // Brings the height back to 0, undoing the sinking. x and z stay, so the mower goes on from
  // where the mud held it.
  transform().setPosition(glm::vec3(p.x, 0, p.z));
  if (moveController_) {
    // The ability's revival starts the heading afresh; without it the same heading would be
    // refused as no turn, and the mower would stand in the mud.
    if (moveController_->GetCurrentVector() == vector) moveController_->ResetVector();
    moveController_->ContMoving(vector);
  }
}

engine::Routine Turfer::LivenupAfterDelay(float delay) {
  co_await engine::WaitRealSeconds(delay);
  // Emptied for the same reason as in failed(): LivenUp must not stop the routine that calls it.
  mudRevival_ = {};
  LivenUp(true);
}

void Turfer::MudDisable() {
  if (boxCollider_) boxCollider_->isTrigger = false;
  // The mud may have been destroyed during the hold, in which case the weak handle reads as null.
  // The reset is what turns IamInMud() false, and it comes before the event, so listeners already
  // see the mower free and unlocked.
  if (Mud* m = mud_.get()) m->DisableSprayEffect();
  mud_.reset();
  MoveControllerTurf::Block = false;
  MoveController::Block = false;
  EventManager::DispatchEvent(I_AM_NOT_IN_MUD);
}

// A monster is rammed; under the superhero ability breakable obstacles are too, and without it
// they just block.
void Turfer::OnCollisionEnter(const engine::Collision& c) {
  if (!c.gameObject) return;
  const std::string& tag = c.gameObject->tag();
  if (tag == GameElementsList::RIVAL) {
    Ram(*c.gameObject);
    return;
  }
  if (!AbilityInvulnerable()) return;
  if (tag != GameElementsList::DESCTRUCTIBLE_STATIC_OBJECT && tag != GameElementsList::DESCTRUCTIBLE_DYNAMICAL_OBJECT)
    return;
  if (auto* d = c.gameObject->GetComponent<DestructibleStaticObj>()) d->Damage(10);
}

// A ram costs a fifth of the tank; a boss takes the fuel down to the next star's line (0.4 when
// at or below the last one). The monster is hurt and the ram counts even when the mower is shielded.
void Turfer::Ram(engine::GameObject& monster) {
  // A monster without an IRival component is treated as no boss: it costs the plain 0.2 and takes
  // no damage.
  IRival* rival = monster.GetComponent<IRival>();
  float cost = kObstacleCost;
  if (rival && rival->isBoss()) {
    // Paying the distance to a line lands exactly on it: 0.1 above the middle line costs 0.1. Just
    // at the middle line the next branch applies and the fuel drops to the low one.
    const float f = GetNumFuel();
    if (f > FuelController::MIDDLE_LEVEL_FUEL)
      cost = f - FuelController::MIDDLE_LEVEL_FUEL;
    else if (f > FuelController::LOW_LEVEL_FUEL)
      cost = f - FuelController::LOW_LEVEL_FUEL;
    else
      cost = kBossRamCostAtLowFuel;
  }
  // Whether fuel is really lost is decided in there. The shake at the end comes in any case, even
  // when this call returned before its own.
  crash(cost);
  if (rival) rival->Damage(kRamDamage, false);
  AchievementsGame::AchievementsManager::RegisterAction("KAMIKAZE");
  if (audioController_) audioController_->playDriftwood();
  EventManager::DispatchEvent(GameControllers::CameraController::SHAKE);
}

void Turfer::OnCollisionExit(const engine::Collision& c) {
  if (!c.gameObject) return;
  const std::string& tag = c.gameObject->tag();
  if (tag != GameElementsList::NOT_DESCTRUCTIBLE_DYNAMICAL_OBJECT &&
      tag != GameElementsList::DESCTRUCTIBLE_DYNAMICAL_OBJECT)
    return;
  // Each further exit restarts the short wait, so a run of brief contacts ends in a single
  // correction after the last one.
  StopRoutine(correctPos_);
  correctPos_ = StartRoutine(CorrectPositionLater());
}

// ---- revival ----

void Turfer::LivenUp(bool correctPos) {
  Turfer* t = root();
  if (!t) return;
  // Has to come first: a tilt or sinking still running would overwrite the position and rotation
  // set below, and a pending routine would revive the mower a second time.
  t->CancelRevivals();
  t->falling_ = false;
  engine::Transform* body = t->bodyForRotate;
  if (correctPos) {
    t->transform().setPosition(StartPoint::GetPosition());
    // The root is straightened as well as the model, because the fall's tilt is applied to the
    // root while the heading sits on the model.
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
    // A turn into the current heading is refused, so it is forgotten here and the mower can set
    // off again in the direction it had before.
    m->ResetVector();
    m->resetMidleMode();
  }
  if (t->boxCollider_) {
    t->boxCollider_->setEnabled(true);
    t->boxCollider_->isTrigger = false;
  }
  if (t->spEffectSand_) t->spEffectSand_->disable();
  if (Mud* m = t->mud_.get()) m->DisableSprayEffect();
  // This path does not go through MudDisable, so the mud is let go here and I_AM_NOT_IN_MUD is not
  // sent.
  t->mud_.reset();
  MoveControllerTurf::Block = false;
  MoveController::Block = false;
  t->StartInvulnerability();
  VirtualJoystikBrisk::ResetVector();
}

void Turfer::CancelRevivals() {
  if (auto* tween = GetComponent<KelvoTween>()) tween->Stop();  // the tilt, the sinking
  StopRoutine(failed_);
  failed_ = {};
  StopRoutine(mudRevival_);
  mudRevival_ = {};
}

void Turfer::StartInvulnerability() {
  // A repeated call gives a full second from now. If 0.6 s had passed, the grace ends 1.6 s after
  // it first began; the old routine, left running, would have ended it at 1 s.
  StopRoutine(grace_);
  grace_ = StartRoutine(Grace());
}

engine::Routine Turfer::Grace() {
  invulnerability = true;
  // Counted in game time, so the grace does not run down while the time scale is 0.
  co_await engine::WaitForSeconds(1);
  invulnerability = false;
  grace_ = {};
}

engine::Routine Turfer::CorrectPositionLater() {
  // The handle stays set during this wait, which is how a new exit finds the routine and replaces
  // it.
  co_await engine::WaitForSeconds(0.1);
  if (moveController_) moveController_->correctPosition(true);
  correctPos_ = {};
}
