/*
 * Holds the rank tables and the lookups over them. The tables are parallel: one index picks the
 * threshold, phrase id, numeral and icon path of the same rank, so a rank that is added or moved
 * must change in all of them, along with MAX_RANK. A star total gives an index, and the index
 * gives the name or picture.
 */
#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/resources/Resources.h"

namespace Data {

// The 16 ranks by campaign star total.
class RankData {
 public:
  // The last valid index, not the number of ranks, so loops and range checks include it.
  static constexpr int MAX_RANK = 15;
  // Stars needed to reach each rank. The values must ascend and begin at 0, because the search
  // stops at the first threshold above the total.
  static constexpr std::array<int, 16> NUM_STARS_TO_RANG = {0,  3,   9,   18,  30,  42,  57,  75,
                                                            96, 120, 147, 177, 210, 246, 285, 324};
  // Ids handed to PhraseText, which supplies the wording of the name.
  static constexpr std::array<int, 16> RANG_ID_PHRASES_NAMES = {22, 23, 24, 25, 26, 27, 28, 29,
                                                                30, 31, 32, 33, 34, 35, 36, 37};
  static constexpr std::array<const char*, 16> ROMAN_NUMBERS_RANK = {
      "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII", "XIII", "XIV", "XV", "XVI"};
  static constexpr std::array<const char*, 16> WAY_TO_ICONS_RANK = {"Icons/Ranks/BEGINNER",
                                                                    "Icons/Ranks/LAWNMOWER",
                                                                    "Icons/Ranks/PERSISTENT",
                                                                    "Icons/Ranks/DILIGENT",
                                                                    "Icons/Ranks/EXPERIENCED_LAWNMOWER",
                                                                    "Icons/Ranks/GREAT",
                                                                    "Icons/Ranks/HARDWORKING",
                                                                    "Icons/Ranks/SUPER_LAWNMOWER",
                                                                    "Icons/Ranks/CHAMPION",
                                                                    "Icons/Ranks/LORD",
                                                                    "Icons/Ranks/ONE_OF_THE_BEST",
                                                                    "Icons/Ranks/MASTER",
                                                                    "Icons/Ranks/PROFESSIONAL",
                                                                    "Icons/Ranks/ELITE",
                                                                    "Icons/Ranks/OMNIPOTENT",
                                                                    "Icons/Ranks/GOD"};
  // A reference to the same table, so isSmall makes no difference to the path.
  static constexpr const std::array<const char*, 16>& WAY_TO_SMALL_ICONS_RANK = WAY_TO_ICONS_RANK;

  // Totals below zero give 0, and totals of 324 or more give 15.
  static int GetIndexRankAtStars(int numStars);
  static int GetCurrentIndexRank();
  // Out-of-range indexes read the nearest rank's threshold.
  static int GetNumStarsAtIndex(int index);
  // Empty for an index outside 0..15.
  static std::string GetNameRankAtIndex(int index);
  static std::string GetCurrentNameRank();
  static std::string GetCurrentIndexRankRoman();
  // Empty for an index outside 0..15.
  static std::string GetIconPath(int index, bool isSmall);

  // The icon as whatever picture type the interface registers at the icon paths; none for a
  // bad index, a missing resource or a resource of another type.
  template <class Sprite>
  static std::shared_ptr<Sprite> GetSpriteRank(int index, bool isSmall) {
    std::string path = GetIconPath(index, isSmall);
    // An empty path is how GetIconPath reports a bad index, so nothing is asked of the resource
    // loader.
    if (path.empty()) return nullptr;
    return engine::Resources::Load<Sprite>(path);
  }
  template <class Sprite>
  static std::shared_ptr<Sprite> GetSpriteCurrentRank(bool isSmall) {
    return GetSpriteRank<Sprite>(GetCurrentIndexRank(), isSmall);
  }
};

}  // namespace Data
