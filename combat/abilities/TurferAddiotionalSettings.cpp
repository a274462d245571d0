/*
 * Holds the mower's special ability from its set-up to its last use. Attach puts it on the mower,
 * Awake finds the kind from the mower's name and subscribes, and StartLater builds the equipment
 * once the first frame ends. ActivateAdditionalOpportunity then answers the ability command: it
 * checks, runs the effect for the kind, spends a use and announces it. The static instance lets
 * other code ask about the uses left and about invulnerability without holding a pointer.
 */
#include "combat/abilities/TurferAddiotionalSettings.h"

#include <cmath>
#include <string>

#include "combat/abilities/AbilityIcons.h"
#include "combat/abilities/AirAttackController.h"
#include "combat/abilities/BombWithManualDetonate.h"
#include "combat/abilities/BombWithTimer.h"
#include "combat/abilities/ElectricityField.h"
#include "combat/animals/ShitAnimal.h"
#include "combat/weapons/GunPowerball.h"
#include "combat/weapons/MissileBattery.h"
#include "combat/weapons/WeaponLooks.h"
#include "engine/resources/Resources.h"
#include "foundation/Point.h"
#include "combat/powerups/PowerupEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/CharactersData.h"
#include "foundation/EventManager.h"
#include "foundation/GuiAudio.h"
#include "level/flow/NeighbourState.h"
#include "level/input/ControlManager.h"
#include "level/mower/MoveControllerTurf.h"
#include "level/mower/Turfer.h"

namespace {
using Controls::ControlManager;
using Kind = TypeAdditionalSettings;
// Shared by the add and the remove, which must name the same command to match.
constexpr auto kCommand = ControlManager::CommandType::useAdditionalOpportunityTurfer;
}  // namespace

// Gives null without a mower. A repeated call returns the component already there, so one command
// can't be answered by two copies.
TurferAddiotionalSettings* TurferAddiotionalSettings::Attach() {
  Turfer* mower = Turfer::root();
  if (!mower) return nullptr;
  if (auto* had = mower->GetComponent<TurferAddiotionalSettings>()) return had;
  auto* a = mower->gameObject()->AddComponent<TurferAddiotionalSettings>();
  a->Init(mower->moveController());
  return a;
}

// With no ability attached the answer is true: there is nothing left to use.
bool TurferAddiotionalSettings::SpecialModeUsed() {
  TurferAddiotionalSettings* a = instance();
  return !a || a->SpecialSettingUsed();
}

int TurferAddiotionalSettings::GetNumCountActivate() {
  TurferAddiotionalSettings* a = instance();
  return a ? a->availableCountActivate : 0;
}

// The mower's name is its bare catalogue id by now: the mower strips "(Clone)" as it wakes.
void TurferAddiotionalSettings::Awake() {
  const std::string& id = gameObject()->name();
  // A name that isn't in the catalogue gets no ability, and its kind is never looked up.
  typeAdditionalSettings_ =
      Data::CharactersData::FindRow(id) ? Data::CharactersData::GetTypeAdditionalSettings(id) : Kind::none;
  instance_ = this;
  // Left alone when already answered (a test standing in for the ability).
  if (!NeighbourState::abilityInvulnerability) NeighbourState::abilityInvulnerability = [] {
    TurferAddiotionalSettings* a = instance();
    return a && a->Invulnerability();
  };
  if (!NeighbourState::specialSettingUsed) NeighbourState::specialSettingUsed = [] { return SpecialModeUsed(); };
  // Indicators that were set beforehand are kept; the glow is built only for a superhero that has
  // none.
  if (indicatorSuperHeros.empty() && typeAdditionalSettings_ == Kind::superhero)
    indicatorSuperHeros.push_back(AbilityIcons::BuildSuperheroGlow(*gameObject()));
  ControlManager::AddListener(kCommand, {this, &TurferAddiotionalSettings::ActivateAdditionalOpportunity});
  subscribed_ = true;
  // Heard whatever the kind is, and not dropped by unsubscribe, so this event places a bomb even
  // after the ability's own uses are spent.
  EventManager::AddEventListener(Powerups::PowerupEvents::USE_BOMB_DETONATE,
                                 {this, &TurferAddiotionalSettings::ActivateBombWithTimer});
}

// Cleared with the scene: a static left pointing at a gone mower would answer for the next level.
void TurferAddiotionalSettings::OnDestroy() {
  unsubscribe();
  EventManager::RemoveEventListener(Powerups::PowerupEvents::USE_BOMB_DETONATE,
                                    {this, &TurferAddiotionalSettings::ActivateBombWithTimer});
  // Only its own entry is cleared, so a newer component that has taken the place keeps it.
  if (instance_.get() == this) instance_.reset();
}

// Called when the last use is spent and again from OnDestroy; the flag makes the second call do
// nothing.
void TurferAddiotionalSettings::unsubscribe() {
  if (!subscribed_) return;
  ControlManager::RemoveListener(kCommand, {this, &TurferAddiotionalSettings::ActivateAdditionalOpportunity});
  subscribed_ = false;
}

void TurferAddiotionalSettings::Start() { StartRoutine(StartLater()); }

engine::Routine TurferAddiotionalSettings::StartLater() {
  co_await engine::EndOfFrame();
  AirAttackController::Init(typeAdditionalSettings_);
  BuildEquipment();
}

// Before the equipment stands, the new kind is only noted and StartLater builds for it; afterwards
// its equipment is built here at once. The count of uses isn't touched.
void TurferAddiotionalSettings::SetTypeAdditionalSettings(TypeAdditionalSettings kind) {
  typeAdditionalSettings_ = kind;
  if (equipped_) BuildEquipment();
}

// Makes only what has to stand ready before the first use. The other kinds create their object, or
// change the mower, at the moment of use.
void TurferAddiotionalSettings::BuildEquipment() {
  equipped_ = true;
  switch (typeAdditionalSettings_) {
    case Kind::hommingMissile:
    case Kind::fireworks:
    case Kind::standartMissile:
      missileBattery_ = gameObject()->AddComponent<MissileBattery>();
      missileBattery_->InitMissiles(typeAdditionalSettings_ == Kind::standartMissile ? MissileBattery::Kind::Standart
                                    : typeAdditionalSettings_ == Kind::fireworks   ? MissileBattery::Kind::Fireworks
                                                                                   : MissileBattery::Kind::Homing);
      break;
    case Kind::electricity: electricityField_ = ElectricityField::Build(); break;
    case Kind::pucks: {
      // Made hidden, so that it wakes with its power balls set.
      engine::GameObject* g = engine::GameObject::Create("GunPucks", &transform());
      g->transform().setLocalPosition(glm::vec3(0, 0.5f, 0));
      g->SetActive(false);
      auto* gun = g->AddComponent<GunPowerball>();
      gun->exampleBullet = WeaponLooks::BuildShotTemplate(WeaponLooks::Shot::Powerball, gameObject());
      g->SetActive(true);
      gunPucks_ = gun;
      break;
    }
    default: break;
  }
}

// Takes x and z from the mower's grid cell and leaves the object at the height it was made with.
void TurferAddiotionalSettings::PlaceOnCell(engine::GameObject& object) {
  const Modules::Point cell = Modules::Point::GetPoint(transform().position());
  const float y = object.transform().position().y;
  object.transform().setPosition(glm::vec3(static_cast<float>(cell.x), y, static_cast<float>(cell.z)));
}

void TurferAddiotionalSettings::ActivateAdditionalOpportunity() {
  // This return and the next come before any spending or announcing, so a refused command leaves
  // both the uses and the button's count as they were.
  if (typeAdditionalSettings_ == Kind::fromMud && !Turfer::IamInMUD()) {
    GuiAudio::Locked();
    return;
  }
  if (specialSettingUsed_) return;
  switch (typeAdditionalSettings_) {
    case Kind::superhero: ActivateInvulnerabilityMode(); break;
    case Kind::fromMud: GetOutFromMud(); break;
    case Kind::accelerate: AccelerateLawnmower(); break;
    case Kind::timeFreeze: ActivateFreezeTime(); break;
    case Kind::bigBadaBoom: ActivateBigBadaBoom(); break;
    case Kind::bombWithDetonate: {
      BombWithManualDetonate* bomb = BombWithManualDetonate::Build();
      // Moved to its cell before it is shown, so it never appears at the place where it was built.
      PlaceOnCell(*bomb->gameObject());
      bomb->gameObject()->SetActive(true);
      break;
    }
    case Kind::shit:
      // Without the template nothing is placed.
      if (const engine::Prefab* dung = engine::Resources::LoadPrefab(ShitAnimal::PATH)) {
        engine::GameObject* g = engine::GameObject::Instantiate(*dung);
        PlaceOnCell(*g);
      }
      break;
    case Kind::standartMissile:
    case Kind::hommingMissile:
    case Kind::fireworks:
      if (missileBattery_) missileBattery_->Fire();
      break;
    // Skipped when gone: a second use must not reach what the first destroyed.
    case Kind::electricity:
      if (ElectricityField* f = electricityField_.get()) f->Activate();
      break;
    case Kind::pucks:
      if (GunPowerball* g = gunPucks_.get()) g->Fire();
      break;
    // The timed bomb is the mower's to place, on this event.
    case Kind::bombWithTimer: EventManager::DispatchEvent(Powerups::PowerupEvents::USE_BOMB_DETONATE); break;
    default: break;
  }
  // Common to all kinds that get this far. With 2 uses the first leaves 1 and the command is still
  // heard; the second leaves 0, sets specialSettingUsed_ and drops the listener.
  --availableCountActivate;
  specialSettingUsed_ = availableCountActivate <= 0;
  if (specialSettingUsed_) unsubscribe();
  if (counter) counter->SetActive(true);
  // Sent last, so a listener that asks for the uses left or for SpecialModeUsed gets the state
  // after this use.
  EventManager::DispatchEvent(ACTIVATE_ADDITIONAL_SETTINGS);
}

// The flag and the glow change together here, so what the player sees matches what Invulnerability
// is based on.
void TurferAddiotionalSettings::setInvulnerability(bool on) {
  invulnerability_ = on;
  for (engine::GameObject* g : indicatorSuperHeros)
    if (g) g->SetActive(on);
}

void TurferAddiotionalSettings::ActivateInvulnerabilityMode() {
  setInvulnerability(true);
  // The mode also frees a mower that is already stuck: out of mud here, and back to its normal
  // pace from sand below.
  GetOutFromMud();
  if (Turfer* t = Turfer::root(); t && t->IamInSand()) t->SetNormalModeMovingAfterSand();
  // A second use during the mode starts the full time again; the old timer, left running, would
  // end the new mode early.
  StopRoutine(invulnerable_);
  invulnerable_ = StartRoutine(DisableInvulnerabilityMode());
}

engine::Routine TurferAddiotionalSettings::DisableInvulnerabilityMode() {
  // Game time, so a pause holds the mode, unlike the speed boost.
  co_await engine::WaitForSeconds(INVULNERABILITY_SECONDS);
  setInvulnerability(false);
  invulnerable_ = {};
}

void TurferAddiotionalSettings::GetOutFromMud() {
  // Does nothing outside mud, so the superhero mode can call it without a check of its own.
  if (Turfer::IamInMUD()) Turfer::LivenUp(false);
}

void TurferAddiotionalSettings::AccelerateLawnmower() {
  if (!moveController_) return;
  // The coefficient goes in first, because updateVelocity works out the speed from it.
  moveController_->accelerationCoef = ACCELERATION;
  moveController_->updateVelocity();
  // As with invulnerability, a new boost replaces the running timer, so the time starts over and
  // doesn't add up.
  StopRoutine(accelerated_);
  accelerated_ = StartRoutine(DisableAccelerateLawnmower());
}

// Real time: the boost runs out during a pause too.
engine::Routine TurferAddiotionalSettings::DisableAccelerateLawnmower() {
  co_await engine::WaitRealSeconds(ACCELERATE_SECONDS);
  // Put back before the wait below, so a speed worked out by other code in the meantime no longer
  // has the boost.
  if (moveController_) moveController_->accelerationCoef = 1;
  // The speed is worked out for the time scale: during a pause it waits for play to go on.
  co_await engine::WaitUntil([] { return engine::Time::timeScale() > 0; });
  if (moveController_) moveController_->updateVelocity();
  accelerated_ = {};
}

// From inside this command's dispatch: the bus delivers it at once.
void TurferAddiotionalSettings::ActivateFreezeTime() {
  ControlManager::DispatchCommand(ControlManager::CommandType::useFreezeTime);
}

void TurferAddiotionalSettings::ActivateBigBadaBoom() { EventManager::DispatchEvent(ATOMIC_BOOM); }

// The mower's rule: the timed bomb on its grid cell at height 0, counting at once.
void TurferAddiotionalSettings::ActivateBombWithTimer() {
  // Spends no use itself: when the ability sends the event, the count is taken in
  // ActivateAdditionalOpportunity, and a bomb asked for elsewhere costs the ability nothing.
  BombWithTimer* bomb = BombWithTimer::Build();
  const Modules::Point cell = Modules::Point::GetPoint(transform().position());
  // Placed before Activate, so the count starts with the bomb already on its cell.
  bomb->transform().setPosition(glm::vec3(static_cast<float>(cell.x), 0, static_cast<float>(cell.z)));
  bomb->Activate();
}

// The golden glow breathes while it lasts.
void TurferAddiotionalSettings::Update() {
  if (!invulnerability_) return;
  // Unscaled time keeps the glow moving while the game's time scale is zero.
  glowTime_ += engine::Time::unscaledDeltaTime();
  // The scale swings between 0.92 and 1.08, one breath taking 2 pi / 6, about 1.05 s. It replaces
  // the indicators' own scale.
  const float s = 1 + 0.08f * std::sin(glowTime_ * 6);
  for (engine::GameObject* g : indicatorSuperHeros)
    if (g) g->transform().setLocalScale(glm::vec3(s));
}
