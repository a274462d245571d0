/*
 * Checks the coin balance: adding, spending, level rewards and the number of coins placed on a
 * lawn. The tests call the static functions of Balance and then look at the results from outside,
 * in the progress store, in the count of update events and in the messages meant for the player.
 * Those events and messages are gathered by the fixture, which has to register for them before a
 * test acts. Setting the balance directly sends no event, so tests can prepare an amount without
 * disturbing the counts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/Balance.h"
#include "foundation/BonusRewardData.h"
#include "foundation/CoinsRewardDataLevels.h"
#include "foundation/LevelManager.h"
#include "foundation/MessageLink.h"
#include "support/ProgressFixture.h"

namespace {

class BalanceTest : public ProgressFixture {
 protected:
  // The base class goes first because listening relies on what it sets up; TearDown runs in the
  // reverse order.
  void SetUp() override {
    ProgressFixture::SetUp();
    Listen(Balance::UPDATE_NUM_COINS);
    MessageLink::SetWindow([this](const std::string& m) { messages.push_back(m); });
  }
  void TearDown() override {
    // The callback holds a pointer to this fixture, so it must be removed before the object is
    // destroyed.
    MessageLink::SetWindow(nullptr);
    ProgressFixture::TearDown();
  }
  std::vector<std::string> messages;
};

}  // namespace

TEST_F(BalanceTest, AddingCoinsStoresAndTellsEveryTime) {
  EXPECT_EQ(Balance::GetNumCoins(), 0);
  EXPECT_TRUE(Balance::AddCoins(25));
  EXPECT_EQ(Balance::GetNumCoins(), 25);
  EXPECT_EQ(store().GetInt("NUM_COINS_TO_GIFT"), 25);
  EXPECT_EQ(Dispatched("UPDATE_NUM_COINS"), 1);
  // Adding nothing still succeeds and still sends an event, so listeners cannot take an event as
  // proof of a changed amount.
  EXPECT_TRUE(Balance::AddCoins(0));
  EXPECT_EQ(Dispatched("UPDATE_NUM_COINS"), 2);
}

TEST_F(BalanceTest, NegativeAmountsAreRefusedAndTheBalanceSaturates) {
  Balance::AddCoins(10);
  engine::LogCapture log;
  EXPECT_FALSE(Balance::AddCoins(-5));
  EXPECT_EQ(Balance::GetNumCoins(), 10);
  // Subtracting a negative price would raise the balance, so it is refused as well and logged like
  // the negative deposit.
  EXPECT_FALSE(Balance::WriteCoins(-100, "PACK_DEMOLISHER", "PackMowers", 1));
  EXPECT_EQ(Balance::GetNumCoins(), 10);
  EXPECT_EQ(log.Count("negative"), 2);
  EXPECT_EQ(Dispatched("UPDATE_NUM_COINS"), 1);

  // 10 + (INT_MAX - 5) is 5 more than an int can hold, and the next call starts from the limit
  // itself. Both must stop at INT_MAX instead of overflowing.
  Balance::AddCoins(INT_MAX - 5);
  Balance::AddCoins(1000);
  EXPECT_EQ(Balance::GetNumCoins(), INT_MAX);
}

TEST_F(BalanceTest, SpendingNeedsTheWholePrice) {
  Balance::SetNumCoins(499);
  EXPECT_FALSE(Balance::WriteCoins(500, "PACK_DEMOLISHER", "PackMowers", 1));
  EXPECT_EQ(Balance::GetNumCoins(), 499);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0], "NOT ENOUGH COINS! CLEAR MORE LEVELS TO EARN SOME.");
  EXPECT_EQ(Dispatched("UPDATE_NUM_COINS"), 0);

  // The exact price is enough: 500 - 500 leaves 0. The event count of 1 below comes from this
  // purchase alone, as the refused one sent none.
  Balance::SetNumCoins(500);
  EXPECT_TRUE(Balance::WriteCoins(500, "PACK_DEMOLISHER", "PackMowers", 1));
  EXPECT_EQ(Balance::GetNumCoins(), 0);
  EXPECT_EQ(Dispatched("UPDATE_NUM_COINS"), 1);
  EXPECT_EQ(messages.size(), 1u);
}

TEST_F(BalanceTest, LevelRewardsWithTheFirstClearBonus) {
  struct Case {
    const char* name;
    std::string set;
    int level;
    int stars;
    int bonusSkill;  // bonus-reward skill level at the time of the clear
    bool firstExpected;
    int coins;
  };
  // Each row clears once; rows on the same level follow each other.
  const std::vector<Case> cases = {
      {"first clear of Normal 30, 2 stars, skill 1", "Normal", 30, 2, 1, true, 50 + 2 * 10},
      {"second clear of Normal 30, 3 stars", "Normal", 30, 3, 1, false, 3 * 10},
      {"first clear of Christmas 3, 1 star, skill 0", "Christmas", 3, 1, 0, true, 25 + 150 + 5},
      {"second clear of Christmas 3, 1 star", "Christmas", 3, 1, 0, false, 5},
      {"first clear of Normal 100, 3 stars, skill 4", "Normal", 100, 3, 4, true, 150 + 3 * 25},
      {"Normal 100 again with 0 stars", "Normal", 100, 0, 4, false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    store().SetInt("LEVEL_BONUS_REWARD", c.bonusSkill);
    LevelManager::SetLevelType(c.set);
    int before = Balance::GetNumCoins();
    int events = Dispatched("UPDATE_NUM_COINS");
    // Starts as false, so the rows that expect true prove that GetReward sets it.
    bool first = false;
    EXPECT_EQ(Balance::GetReward(c.set, c.level, static_cast<uint8_t>(c.stars), first), c.coins);
    EXPECT_EQ(first, c.firstExpected);
    EXPECT_EQ(Balance::GetNumCoins(), before + c.coins);
    // One event per reward, even for the last row, which pays 0.
    EXPECT_EQ(Dispatched("UPDATE_NUM_COINS"), events + 1);
    EXPECT_FALSE(Balance::IsFirstReward(c.set, c.level));
  }
  // The flag's key joins the set name and the level number, so the same level in another set has
  // its own first clear.
  EXPECT_EQ(store().GetInt("FirstReward_Normal30"), 1);
  EXPECT_EQ(store().GetInt("FirstReward_Christmas3"), 1);
}

TEST_F(BalanceTest, CoinsOnEachLawn) {
  struct Case {
    int level;
    const char* set;
    int coins;
  };
  // The Normal rows sit on both sides of each step, such as 8 and 9 for the change from 1 to 2.
  // Level 49 is an exception with 3 coins between neighbours that have 5. The other three sets
  // give 6 at the low levels listed, where Normal gives at most 1.
  for (const Case& c : std::vector<Case>{{1, "Normal", 0},
                                         {2, "Normal", 0},
                                         {3, "Normal", 1},
                                         {8, "Normal", 1},
                                         {9, "Normal", 2},
                                         {13, "Normal", 2},
                                         {14, "Normal", 3},
                                         {32, "Normal", 3},
                                         {33, "Normal", 4},
                                         {46, "Normal", 4},
                                         {47, "Normal", 5},
                                         {48, "Normal", 5},
                                         {49, "Normal", 3},
                                         {50, "Normal", 5},
                                         {57, "Normal", 5},
                                         {58, "Normal", 6},
                                         {1, "Christmas", 6},
                                         {0, "Dynamical", 6},
                                         {3, "Terminator", 6}})
    EXPECT_EQ(Data::CoinsRewardDataLevels::GetNumCoins(c.level, c.set), c.coins) << c.set << " " << c.level;
}
