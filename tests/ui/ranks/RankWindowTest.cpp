// The rank-progress window of the level-clear chain, the rank list and the player's badge.
#include "engine/widgets/Text.h"
#include "engine/widgets/UIImage.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/RankData.h"
#include "foundation/StartsData.h"
#include "level/LevelTestAccess.h"
#include "services/achievements/AchievementsData.h"
#include "ui/KeptWindows.h"
#include "ui/UiFixture.h"
#include "ui/framework/ProgressbarStrip.h"
#include "ui/ranks/ItemUserLevel.h"
#include "ui/ranks/WindowCurrentRank.h"
#include "ui/ranks/WindowNewRank.h"

namespace {

using Data::RankData;
using Data::StartsData;

// The tests write stars to the store, record what the totals were before the clear, and open the
// window with a callback that stands for the rest of the chain. Bar values are shares of the
// current rank's span, not of the whole total.
class RankWindowTest : public UiFixture {
 protected:
  void SetUp() override {
    UiFixture::SetUp();
    KeptWindows::MakeNow();
    // A raw pointer to the kept window. It exists only after MakeNow, and the tests that destroy
    // the window must not use it afterwards.
    window = WindowNewRank::instance.get();
    ASSERT_NE(window, nullptr);
  }
  // Campaign stars summing to `total` (at most 321), on every level but 4.
  static void StarTotal(int total) {
    // Three stars go on each level in turn and the rest on the last one: 7 becomes 3, 3 and 1 on
    // levels 1 to 3. Level 4 is left out so that Clear can set it on its own.
    for (int level = 1; total > 0; ++level) {
      if (level == 4) continue;
      StartsData::SaveNumStarsToLevel("Normal", level, std::min(total, 3));
      total -= 3;
    }
    // The total is held apart from the stored stars and must be worked out again after they
    // change.
    StartsData::CalcTotalStars();
  }
  // Level 4 played with `before` stars stored and `after` earned, the rest of the total elsewhere.
  static void Clear(int totalBefore, int before, int after) {
    AtLevel(4);
    StartsData::SaveNumStarsToLevel("Normal", 4, before);
    StarTotal(totalBefore - before);
    // The old progress is taken between the two saves of level 4, while the totals still show the
    // state before the clear. With Clear(3, 1, 2) it records 1 star on the level and 3 in all, and
    // the later save makes the total 4.
    LevelTestAccess::SetOldProgress(before, StartsData::TotalStars(), RankData::GetCurrentIndexRank());
    StartsData::SaveNumStarsToLevel("Normal", 4, after);
    StartsData::CalcTotalStars();
  }
  // The bar's fill at each frame for `seconds` of game time.
  std::vector<float> Watch(double seconds) {
    // The values are kept in frame order, so back() is where the bar came to rest and the others
    // show what it passed through.
    std::vector<float> fills;
    const double end = engine::Time::time() + seconds;
    while (engine::Time::time() < end) {
      Frame();
      fills.push_back(window->progressbar->shown());
    }
    return fills;
  }
  static bool Reached(const std::vector<float>& fills, float value) {
    for (float f : fills)
      if (std::fabs(f - value) < 1e-4f) return true;
    return false;
  }
  Utils::Delegates::Callback Chain() {
    return Utils::Delegates::Callback([this] { ++chained; });
  }
  WindowNewRank* window = nullptr;
  int chained = 0;
};

}  // namespace

// The total goes from 7 to 10 and crosses the threshold at 9.
TEST_F(RankWindowTest, ANewRankFillsTheOldSpanThenStartsTheNext) {
  Clear(7, 0, 3);  // rank 1 (3 to 9) to rank 2 (9 to 18)
  WindowNewRank::Open(Chain());
  ASSERT_TRUE(WindowNewRank::Opened());
  EXPECT_TRUE(window->isNewRank());
  EXPECT_EQ(window->labelNumNewStars->text(), "+3");
  EXPECT_EQ(window->label->text(), "LANDSCAPER") << "the old rank's name first";
  // 7 stars are 4 past the rank's start at 3, and the span from 3 to 9 is 6.
  EXPECT_NEAR(window->progressbar->shown(), 4.0f / 6, 1e-5) << "4 of the old span's 6";
  const std::vector<float> fills = Watch(2.0);
  EXPECT_TRUE(Reached(fills, 1.0f)) << "the old span fills: min(6, 4 + 3) of 6";
  // 10 stars are 1 past the new start at 9, and the span from 9 to 18 is 9.
  EXPECT_NEAR(fills.back(), 1.0f / 9, 1e-5) << "then 1 of the new span's 9";
  EXPECT_EQ(window->label->text(), "PERSISTENT");
  EXPECT_TRUE(window->newRankCaption->activeSelf());
  EXPECT_EQ(window->IconNewRank->sprite, RankData::GetSpriteRank<engine::Sprite>(2, false));
  EXPECT_EQ(chained, 0) << "the chain waits for the window to close";
  Command(Cmd::close);
  EXPECT_FALSE(WindowNewRank::Opened());
  EXPECT_EQ(chained, 1);
  // A second close on a window already shut must not start the next link again.
  Command(Cmd::close);
  EXPECT_EQ(chained, 1);
}

TEST_F(RankWindowTest, StarsWithinARankMoveTheBarAlongItsSpan) {
  Clear(3, 1, 2);  // rank 1, 3 of 3 to 9 before, one more star
  WindowNewRank::Open(Chain());
  EXPECT_FALSE(window->isNewRank());
  // 3 stars are exactly where rank 1 starts, so its bar begins empty.
  EXPECT_NEAR(window->progressbar->shown(), 0, 1e-6);
  const std::vector<float> fills = Watch(2.0);
  EXPECT_NEAR(fills.back(), 1.0f / 6, 1e-5);
  EXPECT_EQ(window->label->text(), "LANDSCAPER");
  EXPECT_FALSE(window->newRankCaption->activeSelf()) << "no pop without a new rank";
  // The Ok button closes the window just as the close command does, and the chain goes on once.
  ASSERT_TRUE(engine::UIProbe::Click("WindowNewRank/Panel/Ok"));
  EXPECT_EQ(chained, 1);
}

TEST_F(RankWindowTest, NothingToShowGoesOnWithTheChainAndShowsNothingAfterIt) {
  struct Case {
    const char* what;
    int totalBefore, before, after;
  };
  const Case cases[] = {
      {"already the top rank", 321, 0, 3},
      {"no star gained", 20, 2, 2},
  };
  for (const Case& c : cases) {
    chained = 0;
    Clear(c.totalBefore, c.before, c.after);
    // Clear would record 321 stars and a rank below the top. This puts the old progress at 324 and
    // rank 15, so the clear brings no new rank.
    if (c.totalBefore == 321) LevelTestAccess::SetOldProgress(0, 324, 15);
    // The next link opens a window of its own; this one must not show over it afterwards.
    bool openDuringChain = true;
    // Open has to run this callback before it returns, because the flag is a local of this loop.
    // The flag starts out true, so a callback that didn't run would fail the check too.
    WindowNewRank::Open(Utils::Delegates::Callback([this, &openDuringChain] {
      ++chained;
      openDuringChain = WindowNewRank::Opened();
    }));
    EXPECT_EQ(chained, 1) << c.what;
    EXPECT_FALSE(openDuringChain) << c.what;
    EXPECT_FALSE(WindowNewRank::Opened()) << c.what;
  }
}

TEST_F(RankWindowTest, WithoutTheWindowTheChainGoesOnAtOnce) {
  engine::GameObject::Destroy(window->gameObject());
  Frame();
  // The instance is a weak reference, and it reads as empty once the destroyed window is gone.
  ASSERT_FALSE(WindowNewRank::instance);
  WindowNewRank::Open(Chain());
  EXPECT_EQ(chained, 1);
}

TEST_F(RankWindowTest, ReachingTheTopRankCountsTheGodAchievement) {
  Clear(321, 0, 3);
  ASSERT_EQ(RankData::GetCurrentIndexRank(), 15);
  WindowNewRank::Open(Chain());
  // Checked before a frame runs: the achievement counts on opening, not at the end of the bar's
  // move.
  EXPECT_TRUE(AchievementsGame::AchievementsData::IsComplete("LEVEL_GOD"));
  Watch(2.0);
  EXPECT_FALSE(window->progressbar->gameObject()->activeSelf()) << "no next span at the top";
}

TEST_F(RankWindowTest, TheBadgeReadsTheTotalTheRankAndWhatIsLeft) {
  struct Case {
    int total;
    const char* digits;
    const char* rank;
    const char* next;
    bool nextShown;
  };
  // Totals below 10 are padded to two digits. The stars left are the next threshold minus the
  // total: 9 - 7 = 2, 18 - 10 = 8 and 324 - 321 = 3.
  const Case cases[] = {
      {0, "00", "NEWBIE", "3 STARS TO NEXT RANK", true},
      {7, "07", "LANDSCAPER", "2 STARS TO NEXT RANK", true},
      {10, "10", "PERSISTENT", "8 STARS TO NEXT RANK", true},
      {321, "321", "ALL-POWERFUL", "3 STARS TO NEXT RANK", true},
      {324, "324", "GOD", "MAXIMAL RANK", false},
  };
  for (const Case& c : cases) {
    Data::StoredProgress::DeleteAll();
    StarTotal(std::min(c.total, 321));
    // Level 4 takes what the other levels can't hold: 324 - 321 = 3 in the last case, 0 in the
    // others.
    StartsData::SaveNumStarsToLevel("Normal", 4, c.total - std::min(c.total, 321));
    // StarTotal worked out its sum before level 4 was saved, so it is done again.
    StartsData::CalcTotalStars();
    ItemUserLevel* badge = ItemUserLevel::Build(canvas->gameObject(), glm::vec2(0), glm::vec2(0.5f));
    Frame();
    EXPECT_EQ(badge->label->text(), c.digits);
    EXPECT_EQ(badge->labelRang->text(), c.rank);
    EXPECT_EQ(badge->starsToNextLevel->text(), c.next);
    // At the top there is no next rank to point to, so its icon and bar are both hidden.
    EXPECT_EQ(badge->iconNextRank->gameObject()->activeSelf(), c.nextShown) << c.total;
    EXPECT_EQ(badge->progressbarToNextRank->gameObject()->activeSelf(), c.nextShown) << c.total;
    EXPECT_EQ(badge->iconRank->sprite, RankData::GetSpriteCurrentRank<engine::Sprite>(true));
    if (c.total == 7) {
      // The same share the rank window starts from at 7 stars: 4 of the 6 between ranks.
      EXPECT_NEAR(badge->progressbarToNextRank->shown(), 4.0f / 6, 1e-5);
    }

    if (c.total == 324) {
      EXPECT_TRUE(AchievementsGame::AchievementsData::IsComplete("LEVEL_GOD")) << "a badge at the top counts it";
    }
    engine::GameObject::Destroy(badge->gameObject());
  }
}

TEST_F(RankWindowTest, AClickOnTheBadgeOpensTheRankListWithTheCurrentRankMarked) {
  StarTotal(20);
  ItemUserLevel::Build(canvas->gameObject(), glm::vec2(0), glm::vec2(0.5f));
  // The badge gets a frame to be laid out before it is clicked.
  Frame();
  ASSERT_TRUE(engine::UIProbe::Click("RankBadge"));
  ASSERT_TRUE(WindowCurrentRank::Opened());
  int marked = 0;
  for (int i = 0; i < 16; ++i) {
    engine::GameObject* row = engine::UIProbe::Find("WindowCurrentRank/Panel/Rank" + std::to_string(i));
    ASSERT_NE(row, nullptr) << i;
    // The mark is looked up on all 16 rows, so a second one would show in the count as well as in
    // the check of the row's index.
    if (engine::UIProbe::Find("WindowCurrentRank/Panel/Rank" + std::to_string(i) + "/Current")) {
      ++marked;
      EXPECT_EQ(i, 3) << "20 stars is rank 3";
    }
  }
  EXPECT_EQ(marked, 1);
  // The last row carries the threshold of the top rank, the 324 at which the badge reads GOD.
  EXPECT_EQ(engine::UIProbe::Find("WindowCurrentRank/Panel/Rank15/Stars")->GetComponent<engine::Text>()->text(), "324");
  Command(Cmd::close);
  EXPECT_FALSE(WindowCurrentRank::Opened());
}
