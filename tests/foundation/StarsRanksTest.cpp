/*
 * Checks how stars are kept per level, how the campaign total is computed from them, and how that
 * total picks a rank and its name. The total is a computed figure: changes in the store count only
 * after CalcTotalStars has run, and the current rank follows from it. The last test covers the
 * bonus sets, whose levels are unlocked one at a time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "foundation/RankData.h"
#include "foundation/StartsData.h"
#include "foundation/SuperPackData.h"
#include "support/ProgressFixture.h"

using Data::RankData;
using Data::StartsData;
using Data::SuperPackData;

namespace {
class StarsRanksTest : public ProgressFixture {};
}  // namespace

TEST_F(StarsRanksTest, StarsOfALevelNeverFall) {
  struct Case {
    int stored;
    int saved;
    int after;
  };
  // The larger count wins: 1 then 2 gives 2, but 3 then 2 stays 3. A saved 9 is cut to the maximum
  // of 3.
  for (const Case& c : std::vector<Case>{{3, 2, 3}, {3, 3, 3}, {1, 2, 2}, {0, 0, 0}, {2, 9, 3}}) {
    store().SetInt("NUM_STARS_Normal_12", c.stored);
    StartsData::SaveNumStarsToLevel("Normal", 12, static_cast<uint8_t>(c.saved));
    EXPECT_EQ(StartsData::GetNumStarsToLevel("Normal", 12), c.after) << c.stored << " then " << c.saved;
  }
  StartsData::SaveNumStarsToLevel("Terminator", 3, 2);
  EXPECT_EQ(store().GetInt("NUM_STARS_Terminator_3"), 2);
}

TEST_F(StarsRanksTest, OnlyCampaignStarsCountTowardTheTotal) {
  store().SetInt("NUM_STARS_Normal_1", 3);
  store().SetInt("NUM_STARS_Christmas_1", 3);
  store().SetInt("NUM_STARS_Terminator_1", 3);
  store().SetInt("NUM_STARS_Normal_108", 2);
  store().SetInt("NUM_STARS_Normal_109", 3);
  EXPECT_EQ(StartsData::TotalStars(), 0);  // nothing computed yet
  StartsData::CalcTotalStars();
  // Level 1 gives 3 and level 108 gives 2. Level 109 lies past the campaign, and the other two
  // sets do not count.
  EXPECT_EQ(StartsData::TotalStars(), 5);

  // A count edited outside the table's range reads clamped.
  store().SetInt("NUM_STARS_Normal_2", 250);
  store().SetInt("NUM_STARS_Normal_3", -40);
  StartsData::CalcTotalStars();
  // 250 reads as 3 and -40 as 0, so the earlier 5 becomes 8.
  EXPECT_EQ(StartsData::TotalStars(), 8);
}

TEST_F(StarsRanksTest, SixteenRanksByTotalStars) {
  struct Case {
    int stars;
    int rank;
  };
  // Most thresholds are tested on or next to their edge: 8 stars are still rank 1 and 9 are rank
  // 2; 323 give 14 and 324 give 15. Negative totals stay at rank 0, and more than 324 adds
  // nothing.
  for (const Case& c :
       std::vector<Case>{{-5, 0},   {0, 0},    {2, 0},    {3, 1},    {8, 1},    {9, 2},   {17, 2},   {18, 3},
                         {30, 4},   {42, 5},   {57, 6},   {75, 7},   {96, 8},   {120, 9}, {147, 10}, {177, 11},
                         {210, 12}, {246, 13}, {285, 14}, {323, 14}, {324, 15}, {400, 15}})
    EXPECT_EQ(RankData::GetIndexRankAtStars(c.stars), c.rank) << c.stars;

  // Ten levels with 3 stars make 30, which is rank index 4. The Roman numeral counts from one,
  // hence V.
  for (int n = 1; n <= 10; ++n) store().SetInt("NUM_STARS_Normal_" + std::to_string(n), 3);
  StartsData::CalcTotalStars();
  EXPECT_EQ(RankData::GetCurrentIndexRank(), 4);
  EXPECT_EQ(RankData::GetCurrentIndexRankRoman(), "V");
  EXPECT_EQ(RankData::GetCurrentNameRank(), "SEASONED LANDSCAPER");
  EXPECT_EQ(RankData::GetNameRankAtIndex(0), "NEWBIE");
  EXPECT_EQ(RankData::GetNameRankAtIndex(15), "GOD");
  EXPECT_EQ(RankData::GetNumStarsAtIndex(15), 324);

  // Names follow the player's language.
  Phrase::SetLanguage(static_cast<int>(SystemLanguage::German));
  // The name is looked up at the time of the call, so a new language shows without computing the
  // stars again.
  EXPECT_EQ(RankData::GetNameRankAtIndex(0), Phrase::GetPhrase(22));
  EXPECT_NE(RankData::GetNameRankAtIndex(0), "NEWBIE");
  EXPECT_FALSE(RankData::GetNameRankAtIndex(0).empty());
}

TEST_F(StarsRanksTest, OutOfRangeRankIndexesGiveNeutralValues) {
  struct Picture {};
  engine::Resources::RegisterAsset<Picture>("Icons/Ranks/GOD", [] { return std::make_shared<Picture>(); });
  EXPECT_NE(RankData::GetSpriteRank<Picture>(15, true), nullptr);
  EXPECT_EQ(RankData::GetSpriteRank<Picture>(15, false), RankData::GetSpriteRank<Picture>(15, true));
  // The resource exists, but it was registered as another type, so the lookup gives null instead
  // of a wrong cast.
  EXPECT_EQ(RankData::GetSpriteRank<int>(15, true), nullptr);     // not a picture
  EXPECT_EQ(RankData::GetSpriteRank<Picture>(3, true), nullptr);  // no such resource
  for (int bad : {-1, 16, 1000}) {
    EXPECT_EQ(RankData::GetSpriteRank<Picture>(bad, false), nullptr);
    EXPECT_EQ(RankData::GetNameRankAtIndex(bad), "");
    EXPECT_EQ(RankData::GetIconPath(bad, true), "");
  }
  // Star thresholds clamp to the nearest end of the table, whereas names, paths and pictures
  // outside it come back empty.
  EXPECT_EQ(RankData::GetNumStarsAtIndex(16), 324);
  EXPECT_EQ(RankData::GetNumStarsAtIndex(-1), 0);
}

TEST_F(StarsRanksTest, BonusSetsHaveTwelveLevelsEachAndOpenOneByOne) {
  for (const char* set : {"Terminator", "Paradise", "Sweet"}) {
    SCOPED_TRACE(set);
    EXPECT_EQ(SuperPackData::GetNumLevels(set), 12);
    // Level 1 is open with nothing stored; level 2 needs its own key.
    EXPECT_TRUE(SuperPackData::IsLevelUnlock(1, set));
    EXPECT_FALSE(SuperPackData::IsLevelUnlock(2, set));
    SuperPackData::UnlockLevel(2, set);
    EXPECT_TRUE(SuperPackData::IsLevelUnlock(2, set));
    EXPECT_EQ(store().GetInt(std::string("SUPER_PACK_LEVEL_OPEN_") + set + "_2"), 1);
  }
  EXPECT_EQ(SuperPackData::GetNumLevels("Normal"), 0);
  EXPECT_EQ(SuperPackData::GetNumLevels("Winter"), 0);
  store().SetInt("SUPER_PACK_LEVEL_OPEN_Sweet_3", 2);  // only exactly 1 opens
  EXPECT_FALSE(SuperPackData::IsLevelUnlock(3, "Sweet"));
}
