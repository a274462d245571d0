#pragma once
#include <functional>

// Flags that the level reads from parts built elsewhere (windows and screens, slow motion,
// continues). Each part sets its query when it exists; until then the answer is false.
struct NeighbourState {
  static inline std::function<bool()> outOfEnergyGUIIsEnabled;  // out-of-fuel screen shown
  static inline std::function<bool()> windowMessageOpened;
  static inline std::function<bool()> windowNewRankOpened;
  static inline std::function<bool()> windowShopCharacterOpened;
  static inline std::function<bool()> pauseScreenOpenState;     // pause screen open
  static inline std::function<bool()> freezeTimeFreezeMode;     // slow motion on
  static inline std::function<bool()> continiousUsed;           // a continue was used in this level
  static inline std::function<bool()> batteryPowerupAvailable;  // the battery power-up is in force
  static inline std::function<bool()> abilityInvulnerability;   // the superhero ability runs
  static inline std::function<bool()> specialSettingUsed;       // the mower's ability is spent

  static bool OutOfEnergyGUIIsEnabled() { return Ask(outOfEnergyGUIIsEnabled); }
  static bool WindowMessageOpened() { return Ask(windowMessageOpened); }
  static bool WindowNewRankOpened() { return Ask(windowNewRankOpened); }
  static bool WindowShopCharacterOpened() { return Ask(windowShopCharacterOpened); }
  static bool PauseScreenOpenState() { return Ask(pauseScreenOpenState); }
  static bool FreezeMode() { return Ask(freezeTimeFreezeMode); }
  static bool ContiniousUsed() { return Ask(continiousUsed); }
  static bool BatteryPowerupAvailable() { return Ask(batteryPowerupAvailable); }
  static bool AbilityInvulnerability() { return Ask(abilityInvulnerability); }
  static bool SpecialSettingUsed() { return Ask(specialSettingUsed); }

 private:
  static bool Ask(const std::function<bool()>& f) { return f ? f() : false; }
};
