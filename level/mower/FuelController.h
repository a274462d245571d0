#pragma once
#include <cstdint>

#include "engine/core/Component.h"

class Turfer;

namespace Turfers::Controllers {

class AudioController;

// The mower's tank, as a fraction of a full one. It empties in real time while the level is
// played, obstacles take a share, and when it is dry the level is lost.
class FuelController : public engine::Component {
 public:
  static constexpr const char* FILL_FULL_TANK = "fillFullTank";
  static constexpr const char* START_DOUBLE_EXPENDING = "START_DOUBLE_EXPENDING";
  static inline float LOW_LEVEL_FUEL = 0.15f;
  static inline float MIDDLE_LEVEL_FUEL = 0.35f;
  static constexpr float NULL_FUEL = 0.0f;
  static constexpr float kTick = 0.005f;
  // The tank and the reserve count millionths of a full tank, so that two hundred ticks empty a
  // full tank exactly: float subtractions would leave a rest that lasts a tick more.
  static constexpr int64_t kUnitsPerTank = 1000000;
  static constexpr int64_t kTickUnits = 5000;

  float numFuel() const { return numFuel_; }
  void setNumFuel(float v);
  float numFuelPowerUp() const { return numFuelPowerUp_; }
  void setNumFuelPowerUp(float v);
  bool expendingFuel() const { return expendingFuel_; }

  void Init(Turfer* mower);
  void Mulct(float numMulct);
  void addFuel(float num);
  uint8_t GetNumStars() const;
  float GetNumFuel() const { return numFuel_; }
  void ApplyPowerupFuel();

  static bool NormalBatteryUnlocked();
  static void UnlockNormalBattery();
  // Real seconds a full tank lasts.
  float numSeconds() const;
  float numIntervals() const { return 200; }
  // Consumption routines running now (never more than one).
  int runningConsumptions() const { return IsRunning(consumption_) ? 1 : 0; }

  void startConsumption();
  void stop();
  void gameOver() { stop(); }
  void fullTank();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine Consumption();
  engine::Routine ColorAfterMulct();
  static int64_t Units(float v);
  // Writes the tank through the setter, in units.
  void SetUnits(int64_t units);
  void SetReserveUnits(int64_t units);

  int64_t fuelUnits_ = kUnitsPerTank;
  int64_t reserveUnits_ = 0;
  float numFuel_ = 1.0f;
  float oldFuel_ = -1.0f;
  float numFuelPowerUp_ = 0.0f;
  bool expendingFuel_ = false;
  Turfer* turfer_ = nullptr;
  AudioController* audioController_ = nullptr;
  engine::RoutineHandle consumption_;
  engine::RoutineHandle updateColorAfterMulct_;
};

}  // namespace Turfers::Controllers
