/*
 * Checks that StatDevToDev writes one JSON object per line to analytics.log in the fixture's
 * folder, and that spending through Balance reaches the same log. Each test calls the static
 * functions, then reads the file afresh and parses it, so an event must be on disk by the time its
 * call returns. The order of keys is part of what is checked, not just their values. The on/off
 * switch and the log path are static state, which the last test changes between its reads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/Balance.h"
#include "foundation/StatDevToDev.h"
#include "support/ProgressFixture.h"

using nlohmann::ordered_json;

namespace {

class AnalyticsLogTest : public ProgressFixture {
 protected:
  // A file that does not exist gives an empty list, which the tests use as proof that nothing was
  // written. A line that is not valid JSON makes parse throw and fails the test.
  std::vector<ordered_json> Lines() {
    std::vector<ordered_json> out;
    std::ifstream in(dir() / "analytics.log");
    for (std::string line; std::getline(in, line);) out.push_back(ordered_json::parse(line));
    return out;
  }
  // ordered_json keeps keys in the order they were parsed, where the plain json type would sort
  // them and hide a change of order.
  static std::vector<std::string> Keys(const ordered_json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it) keys.push_back(it.key());
    return keys;
  }
};

}  // namespace

TEST_F(AnalyticsLogTest, EventsAreJsonLinesWithTheirParametersInOrder) {
  StatDevToDev::LevelStart(3, "Normal");
  // A first completion writes two lines, the first-time event and the ordinary one, so the seven
  // calls up to the bonus spin give eight lines.
  StatDevToDev::LevelComplete(true, 3, "Normal", 2, 41, 100);
  StatDevToDev::LevelComplete(false, 3, "Normal", 3, 39, 100);
  StatDevToDev::LevelFiled(0, "Dynamical");
  StatDevToDev::UsePowerup("ShockWave");
  StatDevToDev::GetAchievements("EASY_MONEY");
  StatDevToDev::BonusSpin();
  // These send nothing.
  StatDevToDev::LevelDynamicalComplete(900);
  StatDevToDev::AdSuccesShowed("CoinsRewarded", "second", false);
  StatDevToDev::AdFailedShowed("CoinsRewarded", "second");

  struct Expected {
    const char* event;
    std::vector<std::string> keys;
    ordered_json params;
  };
  // The event without parameters needs an explicit empty object, because empty braces would make a
  // null value that does not equal it.
  const std::vector<Expected> expected = {
      {"START_LEVEL", {"Level", "Type Level"}, {{"Level", 3}, {"Type Level", "Normal"}}},
      {"LEVEL_COMPLETE_FIRST_TIME",
       {"Level", "TypeLevel", "Stars", "Time", "Progress"},
       {{"Level", 3}, {"TypeLevel", "Normal"}, {"Stars", 2}, {"Time", 41}, {"Progress", 100}}},
      {"LEVEL_COMPLETE",
       {"Level", "TypeLevel", "Stars", "Time", "Progress"},
       {{"Level", 3}, {"TypeLevel", "Normal"}, {"Stars", 2}, {"Time", 41}, {"Progress", 100}}},
      {"LEVEL_COMPLETE",
       {"Level", "TypeLevel", "Stars", "Time", "Progress"},
       {{"Level", 3}, {"TypeLevel", "Normal"}, {"Stars", 3}, {"Time", 39}, {"Progress", 100}}},
      {"LEVEL_FAILED", {"Level", "TypeLevel"}, {{"Level", 0}, {"TypeLevel", "Dynamical"}}},
      {"USE_POWERUP", {"PowerupID"}, {{"PowerupID", "ShockWave"}}},
      {"GET_ACHIEVEMENT", {"IDAch"}, {{"IDAch", "EASY_MONEY"}}},
      {"BONUS_SPIN", {}, ordered_json::object()},
  };
  auto lines = Lines();
  // Asserted, since the loop below indexes both lists with the same counter.
  ASSERT_EQ(lines.size(), expected.size());
  const std::string install = store().GetString(StatDevToDev::INSTALL_ID_KEY);
  EXPECT_THAT(install, ::testing::MatchesRegex("[0-9a-f]{32}"));
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(expected[i].event);
    // The keys are checked before the lookups by name: on a non-const object, operator[] inserts a
    // missing key as null.
    EXPECT_EQ(Keys(lines[i]), (std::vector<std::string>{"time", "install", "event", "params"}));
    EXPECT_THAT(lines[i]["time"].get<std::string>(),
                ::testing::MatchesRegex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}Z"));
    EXPECT_EQ(lines[i]["install"], install);
    EXPECT_EQ(lines[i]["event"], expected[i].event);
    EXPECT_EQ(Keys(lines[i]["params"]), expected[i].keys);
    EXPECT_EQ(lines[i]["params"], expected[i].params);
  }
}

TEST_F(AnalyticsLogTest, CoinSpendingIsReportedOnlyWhenItHappens) {
  Balance::SetNumCoins(1000);
  EXPECT_TRUE(Balance::WriteCoins(300, "PACK_DEMOLISHER", "PackMowers", 1));
  // The first purchase leaves 1000 - 300 = 700 coins, so a price of 800 is refused and must leave
  // no line.
  EXPECT_FALSE(Balance::WriteCoins(800, "PACK_ANIMALS_NORMAL", "PackMowers", 1));
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "IN_APP_PURCHASE");
  EXPECT_EQ(Keys(lines[0]["params"]), (std::vector<std::string>{"PurchaseID", "PurchaseType", "Price", "Amount",
                                                                "BalanceBefore", "BalanceAfter"}));
  EXPECT_EQ(lines[0]["params"], (ordered_json{{"PurchaseID", "PACK_DEMOLISHER"},
                                              {"PurchaseType", "PackMowers"},
                                              {"Price", 300},
                                              {"Amount", 1},
                                              {"BalanceBefore", 1000},
                                              {"BalanceAfter", 700}}));
}

TEST_F(AnalyticsLogTest, SwitchedOffOrUnwritableLogsDropEventsQuietly) {
  StatDevToDev::SetEnabled(false);
  StatDevToDev::UsePowerup("Battery");
  EXPECT_TRUE(Lines().empty());
  // Switched on again so that the following silence is down to the path and not to the switch.
  StatDevToDev::SetEnabled(true);

  StatDevToDev::SetLogPath((dir() / "no-such-folder" / "analytics.log").string());
  StatDevToDev::UsePowerup("Battery");       // nothing thrown, nothing written
  StatDevToDev::SetLogPath(dir().string());  // a folder, not a file
  StatDevToDev::UsePowerup("Battery");
  StatDevToDev::SetLogPath("");
  EXPECT_TRUE(Lines().empty());

  // The install id stays the same from event to event and is kept in the progress file.
  StatDevToDev::UsePowerup("Battery");
  StatDevToDev::UsePowerup("BlueForceField");
  auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["install"], lines[1]["install"]);
  // The id in the file must also match what the accessor returns, so asking for it does not create
  // a new one.
  EXPECT_EQ(lines[0]["install"], StatDevToDev::InstallId());
}
