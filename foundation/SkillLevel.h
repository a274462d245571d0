#pragma once
#include <algorithm>
#include <span>

#include "engine/storage/Storage.h"

namespace Data {

// One stored skill level that rises with the numbers of cleared levels. Shared by the fuel,
// bonus-reward and power-up skills.
struct SkillLevel {
  const char* key;
  int lowest;                       // the default, before anything is earned
  std::span<const int> thresholds;  // cleared level number that earns each skill level
  int startIndex;                   // first index a clear can earn

  int MaximalLevel() const { return static_cast<int>(thresholds.size()) - 1; }

  // An edited or stale stored value reads inside the table.
  int Current() const { return std::clamp(engine::Storage::Current().GetInt(key, lowest), lowest, MaximalLevel()); }

  // At most one step per clear: the first level above the stored one whose threshold the
  // cleared level number reaches.
  bool UpgradeAfterLevelComplete(int level) const {
    for (int i = startIndex; i < static_cast<int>(thresholds.size()); ++i) {
      if (level < thresholds[i]) return false;
      if (Current() < i) return UpgradeToLevel(i);
    }
    return false;
  }

  bool UpgradeToLevel(int level) const {
    if (Current() >= level) return false;
    if (level >= static_cast<int>(thresholds.size())) return false;
    engine::Storage::Current().SetInt(key, level);
    return true;
  }
};

}  // namespace Data
