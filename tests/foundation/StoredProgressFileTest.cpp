/*
 * Saves progress through many game classes, then reads the database file with the sqlite3 command
 * and compares whole rows. This fixes the key, the kind and the value under which each item is
 * stored, so a renamed key or a changed kind fails here. The calls share one store and some build
 * on earlier ones, so their order matters. At the end a reset must leave no rows.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "foundation/Balance.h"
#include "foundation/BonusRewardData.h"
#include "foundation/CharactersData.h"
#include "foundation/FuelData.h"
#include "foundation/LevelData.h"
#include "foundation/PowerupsData.h"
#include "foundation/PrizeData.h"
#include "foundation/RecordManager.h"
#include "foundation/ResorcesData.h"
#include "foundation/StartsData.h"
#include "foundation/SuperPackData.h"
#include "services/achievements/AchievementsManager.h"
#include "support/ProgressFixture.h"

namespace {

class StoredProgressFileTest : public ProgressFixture {
 protected:
  // "key|kind|value" rows as the sqlite3 command prints them.
  std::set<std::string> RowsBySqliteCommand() {
    // Read-only, so the check cannot change what it checks. The SQL stands in double quotes
    // because it holds single quotes itself, and error text is thrown away so that it cannot be
    // taken for a row.
    std::string cmd = "sqlite3 -readonly '" + (dir() / "progress.db").string() +
                      "' \"SELECT key || '|' || kind || '|' || value FROM prefs\" 2>/dev/null";
    std::set<std::string> rows;
    if (std::FILE* p = popen(cmd.c_str(), "r")) {
      // fgets takes at most 511 characters at a time, so a row has to be shorter to arrive in one
      // piece.
      char line[512];
      while (std::fgets(line, sizeof line, p)) {
        std::string s(line);
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
        rows.insert(s);
      }
      pclose(p);
    }
    return rows;
  }
};

}  // namespace

TEST_F(StoredProgressFileTest, EveryValueIsReadableWithTheSqliteCommandUnderItsKey) {
  // Without the command no row could be read and every check below would fail for the wrong
  // reason.
  if (std::system("sqlite3 -version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no sqlite3 command here";

  // Status and record keys of the Normal set carry no set name, as in status2, while other sets
  // put theirs in front, as in Christmas_status3.
  LevelData::SetStatus(2, "Normal", LevelData::Status::unblock);
  LevelData::SetStatus(3, "Christmas", LevelData::Status::unblock);
  RecordManager::SetRecord(12, 40, "Normal");
  LevelData::CountPlusOneGamingLevel(12, "Normal");
  Data::StartsData::SaveNumStarsToLevel("Normal", 12, 3);
  Data::SuperPackData::UnlockLevel(2, "Paradise");
  Balance::AddCoins(70);
  Balance::SetStateFirstRewardComplete("Normal", 12);
  Data::FuelData::UpgradeToLevel(1);
  Data::CharactersData::CharacterBuy("LawnMowerBlack", true);
  Data::PrizeData::SetPrizeStateGiving(Data::PrizeData::MASTER_PACK);
  RecordManager::SetRecord(2, 33, "Terminator");
  Data::BonusRewardData::UpgradeToLevel(2);
  // Clearing level 6 lifts power-ups from -1 to 0, so a stored zero is expected as a row too.
  Powerups::PowerupsData::UpgradeAfterLevelComplete(6);
  // A fixed seed makes the prize draw below repeatable.
  engine::Random::Seed(3);
  std::string drawn;
  Data::CharactersData::GetFreeRandomCharacter("PACK_DEMOLISHER", drawn);
  Data::ResorcesData::AddResource("iron", 3);
  AchievementsGame::AchievementsManager::RegisterAction("DIVER");
  const std::string install = StatDevToDev::InstallId();

  // Another process reads the file, so it sees what was written out, not what is held in memory.
  auto rows = RowsBySqliteCommand();
  for (const char* row :
       {"status2|int|1", "Christmas_status3|int|1", "time12|int|40", "COUNT_GMAING_LEVEL12Normal|int|1",
        "NUM_STARS_Normal_12|int|3", "SUPER_PACK_LEVEL_OPEN_Paradise_2|int|1", "NUM_COINS_TO_GIFT|int|70",
        "FirstReward_Normal12|int|1", "LEVEL_FUEL|int|1", "statusBuyed_LawnMowerBlack|string|true",
        "LastCharacter|string|LawnMowerBlack", "prize_master_pack_opened|int|1", "Terminator_time2|int|33",
        "LEVEL_BONUS_REWARD|int|2", "LEVEL_POWERUPS|int|0", "IsFirstRandomCharacterPrize|int|1", "iron|int|3",
        "DIVER|int|1"})
    EXPECT_TRUE(rows.count(row)) << row;
  // The prize draw owned and selected a character after the black mower.
  EXPECT_TRUE(rows.count("statusBuyed_" + drawn + "|string|true")) << drawn;
  // The draw comes after the purchase, so the selection has moved on to the drawn character.
  EXPECT_TRUE(rows.count("statusSelect|string|" + drawn)) << drawn;
  EXPECT_TRUE(rows.count(std::string(StatDevToDev::INSTALL_ID_KEY) + "|string|" + install));

  // The reset leaves an empty table behind.
  Data::StoredProgress::DeleteAll();
  EXPECT_TRUE(RowsBySqliteCommand().empty());
}
