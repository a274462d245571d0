#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/TypeAdditionalSettings.h"

namespace engine {
class GameObject;
}
class ElectricityField;
class GunPowerball;
class MissileBattery;
namespace Turfers::Controllers {
class MoveControllerTurf;
}

// The mower's special ability in a level, chosen by its catalogue row: built at the level's
// start, fired by the ability command, once a level. Each use announces itself with
// "ACTIVATE_ADDITIONAL_SETTINGS_Turfer" for the button.
class TurferAddiotionalSettings : public engine::Component {
 public:
  using TypeAdditionalSettings = ::TypeAdditionalSettings;
  static constexpr const char* ACTIVATE_ADDITIONAL_SETTINGS = "ACTIVATE_ADDITIONAL_SETTINGS_Turfer";
  static constexpr const char* ATOMIC_BOOM = "atomic_bomb_boom";
  static constexpr float INVULNERABILITY_SECONDS = 15;  // game time
  static constexpr float ACCELERATE_SECONDS = 5;        // real time
  static constexpr float ACCELERATION = 1.5f;

  int availableCountActivate = 1;
  engine::GameObject* counter = nullptr;
  std::vector<engine::GameObject*> indicatorSuperHeros;

  static TurferAddiotionalSettings* instance() { return instance_.get(); }
  // True without an ability (nothing to use); else whether the uses are spent.
  static bool SpecialModeUsed();
  // The uses left; 0 without an ability.
  static int GetNumCountActivate();

  bool SpecialSettingUsed() const { return specialSettingUsed_; }
  bool Invulnerability() const { return invulnerability_; }
  void setInvulnerability(bool on);
  TypeAdditionalSettings GetTypeAdditionalSettings() const { return typeAdditionalSettings_; }
  // For the kinds no catalogue mower carries (the field, the pucks): the kind and its equipment.
  void SetTypeAdditionalSettings(TypeAdditionalSettings kind);
  MissileBattery* missileBattery() const { return missileBattery_; }
  ElectricityField* electricityField() const { return electricityField_.get(); }
  GunPowerball* gunPucks() const { return gunPucks_.get(); }

  void Init(Turfers::Controllers::MoveControllerTurf* moveController) { moveController_ = moveController; }
  void ActivateAdditionalOpportunity();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void Update() override;

  // Puts the ability on the level's mower, once it stands in the scene.
  static TurferAddiotionalSettings* Attach();

 private:
  void ActivateInvulnerabilityMode();
  void GetOutFromMud();
  void AccelerateLawnmower();
  void ActivateFreezeTime();
  void ActivateBigBadaBoom();
  void ActivateBombWithTimer();
  void BuildEquipment();
  // A copy on the mower's grid cell at its own height.
  void PlaceOnCell(engine::GameObject& object);
  void unsubscribe();
  engine::Routine StartLater();
  engine::Routine DisableInvulnerabilityMode();
  engine::Routine DisableAccelerateLawnmower();

  static inline engine::Weak<TurferAddiotionalSettings> instance_;
  TypeAdditionalSettings typeAdditionalSettings_ = TypeAdditionalSettings::none;
  Turfers::Controllers::MoveControllerTurf* moveController_ = nullptr;
  bool specialSettingUsed_ = false;
  bool invulnerability_ = false;
  bool subscribed_ = false;
  bool equipped_ = false;
  float glowTime_ = 0;
  MissileBattery* missileBattery_ = nullptr;
  engine::Weak<ElectricityField> electricityField_;
  engine::Weak<GunPowerball> gunPucks_;
  engine::RoutineHandle invulnerable_;
  engine::RoutineHandle accelerated_;
};
