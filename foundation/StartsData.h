#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace Data {

// Stars per level ("NUM_STARS_" + set + "_" + n) and the campaign's star total.
class StartsData {
 public:
  static constexpr uint8_t MAX_STARS = 3;
  // Sets whose stars count toward the total, with their level counts.
  static const std::map<std::string, uint8_t, std::less<>>& NUM_LEVELS();

  static std::string Key(std::string_view typeLevel, int numLevel);
  // 0 to MAX_STARS; a stored value outside reads clamped.
  static int GetNumStarsToLevel(std::string_view typeLevel, int numLevel);
  // Never lowers the stored stars; more than MAX_STARS stores MAX_STARS.
  static void SaveNumStarsToLevel(std::string_view typeLevel, int numLevel, uint8_t numStars);
  // The last computed total; 0 until the first CalcTotalStars of the process.
  static int TotalStars();
  static void CalcTotalStars();
};

}  // namespace Data
