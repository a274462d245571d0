/*
 * Works out a rank from a star total and looks up its name, numeral and icon in the header's
 * tables. The current rank is computed afresh from the star total on each call.
 */
#include "foundation/RankData.h"

#include <algorithm>

#include "foundation/PhraseLink.h"
#include "foundation/StartsData.h"

namespace Data {
namespace {
bool InRange(int index) { return index >= 0 && index <= RankData::MAX_RANK; }
}  // namespace

int RankData::GetIndexRankAtStars(int numStars) {
  int result = 0;
  for (int i = 0; i <= MAX_RANK; ++i) {
    // Thresholds ascend, so the first one above the total ends the search: 20 stars pass 0, 3, 9
    // and 18, stop at 30 and give index 3.
    if (NUM_STARS_TO_RANG[i] > numStars) break;
    result = i;
  }
  return result;
}

int RankData::GetCurrentIndexRank() { return GetIndexRankAtStars(StartsData::TotalStars()); }

int RankData::GetNumStarsAtIndex(int index) { return NUM_STARS_TO_RANG[std::clamp(index, 0, MAX_RANK)]; }

std::string RankData::GetNameRankAtIndex(int index) {
  return InRange(index) ? PhraseText(RANG_ID_PHRASES_NAMES[index]) : std::string();
}

std::string RankData::GetCurrentNameRank() { return GetNameRankAtIndex(GetCurrentIndexRank()); }

std::string RankData::GetCurrentIndexRankRoman() { return ROMAN_NUMBERS_RANK[GetCurrentIndexRank()]; }

std::string RankData::GetIconPath(int index, bool isSmall) {
  if (!InRange(index)) return {};
  return isSmall ? WAY_TO_SMALL_ICONS_RANK[index] : WAY_TO_ICONS_RANK[index];
}

}  // namespace Data
