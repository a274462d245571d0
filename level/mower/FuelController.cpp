/*
 * Drains the mower's tank while it moves and ends the level when the tank is empty. Movement
 * events start or stop the Consumption routine, whose ticks go through SetUnits or
 * SetReserveUnits; these keep the whole-number count, its float copy and the display in step, so
 * changes should go through them. Init sets the two limits that Start, the colours and the stars
 * rely on, so it belongs before Start. Mulct takes a one-off loss by the same reserve rule as the
 * ticks.
 */
#include "level/mower/FuelController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/storage/Storage.h"
#include "foundation/EventManager.h"
#include "foundation/FuelData.h"
#include "foundation/GameEvents.h"
#include "foundation/LevelManager.h"
#include "level/flow/Game.h"
#include "level/flow/NeighbourState.h"
#include "level/grid/StartPoint.h"
#include "level/hud/FuelGUI.h"
#include "level/hud/FuelGUIController.h"
#include "level/mower/AudioController.h"
#include "level/mower/MinusEnergyEffectController.h"
#include "level/mower/MoveControllerEvents.h"
#include "level/mower/Turfer.h"

namespace Turfers::Controllers {

void FuelController::Awake() {
  EventManager::AddEventListener(FILL_FULL_TANK, {this, &FuelController::fullTank});
  EventManager::AddEventListener(MoveControllerEvents::START_MOVE, {this, &FuelController::startConsumption});
  EventManager::AddEventListener(MoveControllerEvents::STOP, {this, &FuelController::stop});
  EventManager::AddEventListener(GameEvents::GAME_OVER, {this, &FuelController::stop});
  fuelUnits_ = Units(Data::FuelData::FullFuel());
  numFuel_ = static_cast<float>(static_cast<double>(fuelUnits_) / kUnitsPerTank);
}

int64_t FuelController::Units(float v) { return std::llround(static_cast<double>(v) * kUnitsPerTank); }

void FuelController::OnDestroy() {
  EventManager::RemoveEventListener(FILL_FULL_TANK, {this, &FuelController::fullTank});
  EventManager::RemoveEventListener(MoveControllerEvents::START_MOVE, {this, &FuelController::startConsumption});
  EventManager::RemoveEventListener(MoveControllerEvents::STOP, {this, &FuelController::stop});
  EventManager::RemoveEventListener(GameEvents::GAME_OVER, {this, &FuelController::stop});
}

void FuelController::Init(Turfer* mower) {
  turfer_ = mower;
  LOW_LEVEL_FUEL = Data::FuelData::FullFuel() * 0.15f;
  MIDDLE_LEVEL_FUEL = Data::FuelData::FullFuel() * 0.35f;
}

void FuelController::Start() {
  FuelGUIController::Init(static_cast<int>(std::nearbyint(LOW_LEVEL_FUEL)));
  audioController_ = GetComponent<AudioController>();
  FuelGUIController::FuelIndicate(Data::FuelData::FullFuel());
  if (NeighbourState::BatteryPowerupAvailable()) Turfer::ApplyPowerupFuel();
}

void FuelController::setNumFuel(float v) { SetUnits(Units(v)); }

void FuelController::SetUnits(int64_t units) {
  fuelUnits_ = units;
  const float v = static_cast<float>(static_cast<double>(units) / kUnitsPerTank);
  numFuel_ = v;
  FuelGUIController::FuelIndicate(v);
  // Colours and the warning sound go out only on the write that crosses a limit downwards: with
  // limits 0.15 and 0.35, going from 0.355 to 0.35 sends the middle colour and the next tick sends
  // nothing. A fall from 0.4 to 0.1 sends only the low one. oldFuel_ starts at -1, so the first
  // write crosses nothing.
  if (v <= LOW_LEVEL_FUEL && oldFuel_ > LOW_LEVEL_FUEL) {
    EventManager::DispatchEvent(FuelGUI::LOW_COLOR);
    if (audioController_) audioController_->playFuelLow();
  } else if (v <= MIDDLE_LEVEL_FUEL && oldFuel_ > MIDDLE_LEVEL_FUEL) {
    EventManager::DispatchEvent(FuelGUI::MIDDLE_COLOR);
  }
  oldFuel_ = v;
}

void FuelController::setNumFuelPowerUp(float v) { SetReserveUnits(Units(v)); }

void FuelController::SetReserveUnits(int64_t units) {
  reserveUnits_ = units;
  numFuelPowerUp_ = static_cast<float>(static_cast<double>(units) / kUnitsPerTank);
  FuelGUIController::FuelPowerupIndicate(numFuelPowerUp_);
}

void FuelController::ApplyPowerupFuel() {
  setNumFuelPowerUp(0.5f);
  FuelGUIController::SelectBigBattery();
}

// A limit itself belongs to the lower count, and the reserve adds no stars.
uint8_t FuelController::GetNumStars() const {
  if (numFuel_ <= LOW_LEVEL_FUEL) return 1;
  if (numFuel_ <= MIDDLE_LEVEL_FUEL) return 2;
  return 3;
}

bool FuelController::NormalBatteryUnlocked() {
  return LevelManager::CurrentLevel() > 8 || LevelManager::CurrentType() != LevelManager::NORMAL_TYPE ||
         engine::Storage::Current().GetInt("NormalBatteryUnlocked", 0) > 0;
}

void FuelController::UnlockNormalBattery() { engine::Storage::Current().SetInt("NormalBatteryUnlocked", 1); }

float FuelController::numSeconds() const {
  if (NormalBatteryUnlocked()) return Data::FuelData::TimeToEndFuel();
  // Reached only at level 8 or below: 30 s means a tick every 0.15 s, 45 s one every 0.225 s.
  return LevelManager::CurrentLevel() < 3 ? 30.0f : 45.0f;
}

// One routine at a time: a stop ends the running one at once, so a stop and a start within one
// interval never leave two draining the tank.
void FuelController::startConsumption() {
  StopRoutine(consumption_);
  expendingFuel_ = true;
  consumption_ = StartRoutine(Consumption());
}

void FuelController::stop() {
  expendingFuel_ = false;
  StopRoutine(consumption_);
  consumption_ = {};
}

// Real time: slow motion does not slow it, a pause (time scale 0) holds it. The ticks keep to
// one timeline (each due one interval after the last was due), so the frame rate does not
// stretch the tank.
engine::Routine FuelController::Consumption() {
  const double interval = numSeconds() / numIntervals();
  bool firstTick = true;
  double due = engine::Time::realtimeSinceStartup() + interval;
  while (expendingFuel_) {
    if (engine::Time::timeScale() == 0) {
      co_await engine::WaitRealSeconds(0.2);
      // The due time moves on with the pause; otherwise the ticks missed meanwhile would all be
      // charged at once on resume.
      due = engine::Time::realtimeSinceStartup() + interval;
      continue;
    }
    // A late frame shortens the next wait: with 0.15 s ticks, one due at 0.15 but run at 0.20
    // leaves 0.10 to the next.
    co_await engine::WaitRealSeconds(std::max(0.0, due - engine::Time::realtimeSinceStartup()));
    due += interval;
    // The reserve waits until the tank is down to the middle limit. From full, with a limit of
    // 0.35 and a reserve of 0.5, 130 charged ticks come off the tank, then 100 off the reserve,
    // then the last 70 off the tank.
    if (reserveUnits_ > 0 && numFuel_ <= MIDDLE_LEVEL_FUEL)
      SetReserveUnits(reserveUnits_ - kTickUnits);
    else
      SetUnits(fuelUnits_ - kTickUnits);
    if (firstTick) {  // the first interval is free
      firstTick = false;
      SetUnits(fuelUnits_ + kTickUnits);
    }
    // Empty at 0 or below: a rest under 0.01 still counts as fuel.
    if (fuelUnits_ <= 0 && Game::PlayState()) {
      // Cleared before the events, since GAME_OVER calls stop(), which must not find this
      // routine's handle while it is still running.
      expendingFuel_ = false;
      consumption_ = {};
      EventManager::DispatchEvent(GameEvents::OUT_OF_FUEL);
      if (NeighbourState::ContiniousUsed()) EventManager::DispatchEvent(GameEvents::CLEAR_DYNAMIC_LEVEL_PROGRESS);
      EventManager::DispatchEvent(GameEvents::GAME_OVER);
      co_return;
    }
  }
}

void FuelController::Mulct(float numMulct) {
  if (reserveUnits_ > 0 && numFuel_ <= MIDDLE_LEVEL_FUEL) {
    // The reserve pays the whole cost, even past its own end.
    SetReserveUnits(reserveUnits_ - Units(numMulct));
  } else {
    SetUnits(fuelUnits_ - Units(numMulct));
  }
  FuelGUIController::FuelIndicate(numFuel_);
  // Sent after the level colours that SetUnits may send, so the loss colour shows until
  // ColorAfterMulct replaces it.
  EventManager::DispatchEvent(FuelGUI::MULCT_COLOR);
  StopRoutine(updateColorAfterMulct_);
  updateColorAfterMulct_ = StartRoutine(ColorAfterMulct());
  // A fallen mower shows its loss at the start point.
  glm::vec3 at = turfer_ ? turfer_->transform().position() : Turfer::GetPosition();
  if (at.y < 0) at = StartPoint::GetPosition();
  MinusEnergyEffectController::Show(at);
}

engine::Routine FuelController::ColorAfterMulct() {
  co_await engine::WaitRealSeconds(0.25);
  updateColorAfterMulct_ = {};
  if (numFuel_ <= LOW_LEVEL_FUEL)
    EventManager::DispatchEvent(FuelGUI::LOW_COLOR);
  else if (numFuel_ <= MIDDLE_LEVEL_FUEL)
    EventManager::DispatchEvent(FuelGUI::MIDDLE_COLOR);
  else
    EventManager::DispatchEvent(FuelGUI::NORMAL_COLOR);
}

void FuelController::fullTank() {
  setNumFuel(Data::FuelData::FullFuel());
  if (audioController_) audioController_->playFullTank();
  // SetUnits reports only falls, so a refill sends its colour itself.
  EventManager::DispatchEvent(FuelGUI::NORMAL_COLOR);
}

void FuelController::addFuel(float num) {
  // Debt is dropped first: from -20000 units, adding 0.1 gives 100000, not 80000.
  if (fuelUnits_ < 0) SetUnits(0);
  SetUnits(fuelUnits_ + Units(num));
}

}  // namespace Turfers::Controllers
