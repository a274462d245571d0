/*
 * Checks the rules by which levels open, the times and counters stored for them, and the comics
 * shown before some campaign levels. OpenLevel decides from stored times, statuses and unlock
 * keys, then counts a play and loads the game scene, loads a comic scene instead, or leaves things
 * as they are. While a load runs, further requests are refused, so tests let it finish with
 * SceneAfterLoad before they go on. Storage keys are compared literally, since saved progress
 * depends on their spelling.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/CommicsToLevelState.h"
#include "foundation/GameScenes.h"
#include "foundation/LevelData.h"
#include "foundation/LevelManager.h"
#include "foundation/PreloaderGame.h"
#include "foundation/RecordManager.h"
#include "foundation/ScenesList.h"
#include "foundation/StartsData.h"
#include "foundation/SuperPackData.h"
#include "support/ProgressFixture.h"

namespace {

class LevelProgressTest : public ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    // Bare scenes where the game has screens; the game's own preloader scene in between.
    for (int scene : {ScenesList::MAIN_SCENE, ScenesList::GAME_SCENE, 7, 8, 9, 10, 11})
      world().RegisterScene(scene, "scene" + std::to_string(scene), [](engine::Scene&) { SetUpScene(); });
    RegisterGameScenes();
    CreatePersistentShell();
  }
  // Lets a requested load finish; the scene shown afterwards.
  int SceneAfterLoad() {
    // Five seconds of world time let the load pass through the preloader; a refused request leaves
    // the active scene as it was.
    world().RunFor(5.0);
    return engine::SceneManager::ActiveSceneIndex();
  }
};

}  // namespace

TEST_F(LevelProgressTest, OpeningRulesOfEverySet) {
  // opens is the return value of OpenLevel. It is false for a comic as well, although sceneShown
  // is then the comic's scene: the level itself has not started, so no play is counted and
  // currentLevel stays 1.
  struct Case {
    const char* name;
    std::function<void(engine::Storage&)> before;
    int level;
    std::string set;
    bool ignoreComics;
    bool opens;
    int sceneShown;  // after the load; 1 (home) when nothing was loaded
    std::string countKey;
    int currentLevel;
  };
  auto none = [](engine::Storage&) {};
  // A Normal or Christmas level opens if the one before it has a time or the status of the one
  // after it is open, so level 5 opens by status6, not status5. Level 108 ends its set and looks
  // at its own time instead of status109. Bonus levels above 1 go by their SUPER_PACK_LEVEL_OPEN
  // key, so a time on Terminator 1 does not open Terminator 2. The range counts too: Paradise 13
  // stays shut even with its key.
  const std::vector<Case> cases = {
      {"Normal 1 on fresh progress", none, 1, "Normal", false, true, 3, "COUNT_GMAING_LEVEL1Normal", 1},
      {"Normal 2 on fresh progress", none, 2, "Normal", false, false, 1, "COUNT_GMAING_LEVEL2Normal", 1},
      {"Normal 2 after a time on 1", [](engine::Storage& s) { s.SetInt("time1", 40); }, 2, "Normal", false, true, 3,
       "COUNT_GMAING_LEVEL2Normal", 2},
      {"Normal 5 cleared before (status of 6 open)", [](engine::Storage& s) { s.SetInt("status6", 1); }, 5, "Normal",
       false, true, 3, "COUNT_GMAING_LEVEL5Normal", 5},
      {"Normal 5 with only its own status open", [](engine::Storage& s) { s.SetInt("status5", 1); }, 5, "Normal", false,
       false, 1, "COUNT_GMAING_LEVEL5Normal", 1},
      {"Normal 18 shows its comic", [](engine::Storage& s) { s.SetInt("time17", 30); }, 18, "Normal", false, false, 7,
       "COUNT_GMAING_LEVEL18Normal", 1},
      {"Normal 18 skipping the comic", [](engine::Storage& s) { s.SetInt("time17", 30); }, 18, "Normal", true, true, 3,
       "COUNT_GMAING_LEVEL18Normal", 18},
      {"Normal 83 shows comic 11", [](engine::Storage& s) { s.SetInt("time82", 30); }, 83, "Normal", false, false, 11,
       "COUNT_GMAING_LEVEL83Normal", 1},
      {"Normal 108 after its own time", [](engine::Storage& s) { s.SetInt("time108", 99); }, 108, "Normal", false, true,
       3, "COUNT_GMAING_LEVEL108Normal", 108},
      {"Normal 108 after 107", [](engine::Storage& s) { s.SetInt("time107", 99); }, 108, "Normal", false, true, 3,
       "COUNT_GMAING_LEVEL108Normal", 108},
      {"Normal 108 ignores status 109", [](engine::Storage& s) { s.SetInt("status109", 1); }, 108, "Normal", false,
       false, 1, "COUNT_GMAING_LEVEL108Normal", 1},
      {"Normal 109 is outside the set", [](engine::Storage& s) { s.SetInt("time108", 9); }, 109, "Normal", false, false,
       1, "COUNT_GMAING_LEVEL109Normal", 1},
      {"Normal 0 is outside the set", none, 0, "Normal", false, false, 1, "COUNT_GMAING_LEVEL0Normal", 1},
      {"Christmas 1 on fresh progress", none, 1, "Christmas", false, true, 3, "COUNT_GMAING_LEVEL1Christmas", 1},
      {"Christmas 8 after Christmas 7", [](engine::Storage& s) { s.SetInt("Christmas_time7", 50); }, 8, "Christmas",
       false, true, 3, "COUNT_GMAING_LEVEL8Christmas", 8},
      {"Christmas 8 cleared before (status of 9)", [](engine::Storage& s) { s.SetInt("Christmas_status9", 1); }, 8,
       "Christmas", false, true, 3, "COUNT_GMAING_LEVEL8Christmas", 8},
      {"Christmas 9 is outside the set", [](engine::Storage& s) { s.SetInt("Christmas_time8", 50); }, 9, "Christmas",
       false, false, 1, "COUNT_GMAING_LEVEL9Christmas", 1},
      {"Christmas levels have no comics", [](engine::Storage& s) { s.SetInt("Christmas_time1", 50); }, 2, "Christmas",
       false, true, 3, "COUNT_GMAING_LEVEL2Christmas", 2},
      {"Dynamical is always level 0", none, 7, "Dynamical", false, true, 3, "COUNT_GMAING_LEVEL0Dynamical", 0},
      {"Terminator 1 by the bonus-set rule", none, 1, "Terminator", false, true, 3, "COUNT_GMAING_LEVEL1Terminator", 1},
      {"Terminator 2 locked", [](engine::Storage& s) { s.SetInt("Terminator_time1", 20); }, 2, "Terminator", false,
       false, 1, "COUNT_GMAING_LEVEL2Terminator", 1},
      {"Terminator 2 unlocked", [](engine::Storage& s) { s.SetInt("SUPER_PACK_LEVEL_OPEN_Terminator_2", 1); }, 2,
       "Terminator", false, true, 3, "COUNT_GMAING_LEVEL2Terminator", 2},
      {"Sweet 12 unlocked", [](engine::Storage& s) { s.SetInt("SUPER_PACK_LEVEL_OPEN_Sweet_12", 1); }, 12, "Sweet",
       false, true, 3, "COUNT_GMAING_LEVEL12Sweet", 12},
      {"Paradise 13 is outside the set", [](engine::Storage& s) { s.SetInt("SUPER_PACK_LEVEL_OPEN_Paradise_13", 1); },
       13, "Paradise", false, false, 1, "COUNT_GMAING_LEVEL13Paradise", 1},
      {"an unknown set", none, 1, "Autumn", false, false, 1, "COUNT_GMAING_LEVEL1Autumn", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Starting at home makes a refusal show as scene 1. The reset puts the current level back to
    // Normal 1 and must come before the case writes its own keys.
    world().LoadSceneNow(ScenesList::MAIN_SCENE);
    Data::StoredProgress::DeleteAll();
    c.before(store());
    EXPECT_EQ(LevelManager::OpenLevel(c.level, c.set, c.ignoreComics), c.opens);
    EXPECT_EQ(store().GetInt(c.countKey), c.opens ? 1 : 0);
    EXPECT_EQ(LevelManager::CurrentLevel(), c.currentLevel);
    EXPECT_EQ(LevelManager::CurrentType(), c.opens ? c.set : "Normal");
    // This also finishes the load; a loader still busy would refuse the next case.
    EXPECT_EQ(SceneAfterLoad(), c.sceneShown);
  }
}

TEST_F(LevelProgressTest, BusyLoaderRefusesAndChangesNothing) {
  // With a time on level 1 the rules allow level 2, so its refusal can come only from the running
  // load.
  store().SetInt("time1", 10);
  ASSERT_TRUE(LevelManager::OpenLevel(1, "Normal", false));
  ASSERT_FALSE(PreloaderGame::LoadComplete);
  EXPECT_FALSE(LevelManager::OpenLevel(2, "Normal", false));
  EXPECT_FALSE(LevelManager::OpenLevel(18, "Normal", false));
  EXPECT_EQ(LevelManager::CurrentLevel(), 1);
  EXPECT_EQ(store().GetInt("COUNT_GMAING_LEVEL1Normal"), 1);
  // Stricter than reading 0: the refusal must not create the key at all.
  EXPECT_FALSE(store().HasKey("COUNT_GMAING_LEVEL2Normal"));
  EXPECT_EQ(SceneAfterLoad(), 3);

  // Once the load is over, the same request goes through.
  EXPECT_TRUE(LevelManager::OpenLevel(2, "Normal", false));
  EXPECT_EQ(LevelManager::CurrentLevel(), 2);
}

TEST_F(LevelProgressTest, ReplayReopensTheCurrentLevelWithoutItsComic) {
  store().SetInt("time17", 30);
  // The third argument skips the comic; with false the same call would load scene 7 and not start
  // the level.
  ASSERT_TRUE(LevelManager::OpenLevel(18, "Normal", true));
  ASSERT_EQ(SceneAfterLoad(), 3);
  // A replay counts as another play, so the counter goes from 1 to 2 and the level is no longer a
  // first game.
  EXPECT_TRUE(LevelManager::ReplayLevel());
  EXPECT_EQ(store().GetInt("COUNT_GMAING_LEVEL18Normal"), 2);
  EXPECT_FALSE(LevelData::IsFirstGamingLevel(18, "Normal"));
  EXPECT_EQ(SceneAfterLoad(), 3);
}

TEST_F(LevelProgressTest, LevelNamesHaveThreeDigits) {
  for (auto [level, set, name] : std::vector<std::tuple<int, std::string, std::string>>{
           {5, "Normal", "005"}, {42, "Normal", "042"}, {108, "Normal", "108"}, {0, "Dynamical", "000"}}) {
    // The number is padded on the left, 5 to 005, while 108 already fills the width.
    LevelManager::OpenLevelNum(level, set);
    EXPECT_EQ(LevelManager::GetLevelName(), name);
  }
}

TEST_F(LevelProgressTest, StoredKeysAndDefaults) {
  // Status and time keys have no prefix for Normal, while the other sets put their name and an
  // underscore in front. The play counter differs: the set name goes at the end, for Normal too.
  LevelData::SetStatus(12, "Normal", LevelData::Status::unblock);
  LevelData::SetStatus(3, "Christmas", LevelData::Status::unblock);
  LevelData::SetTimeLevelComplete(12, 40, "Normal");
  LevelData::SetTimeLevelComplete(2, 33, "Terminator");
  LevelData::CountPlusOneGamingLevel(12, "Normal");
  EXPECT_EQ(store().GetInt("status12"), 1);
  EXPECT_EQ(store().GetInt("Christmas_status3"), 1);
  EXPECT_EQ(store().GetInt("time12"), 40);
  EXPECT_EQ(store().GetInt("Terminator_time2"), 33);
  EXPECT_EQ(store().GetInt("COUNT_GMAING_LEVEL12Normal"), 1);
  // One counted play still makes it the first.
  EXPECT_TRUE(LevelData::IsFirstGamingLevel(12, "Normal"));

  // Level 1 of an ordinary set is always open; bonus sets and the endless mode read storage.
  EXPECT_EQ(LevelData::GetStatus(1, "Normal"), LevelData::Status::unblock);
  EXPECT_EQ(LevelData::GetStatus(1, "Christmas"), LevelData::Status::unblock);
  // OpenLevel starts Terminator 1 on fresh progress although its status reads block, so GetStatus
  // alone does not tell whether a bonus level can be opened.
  EXPECT_EQ(LevelData::GetStatus(1, "Terminator"), LevelData::Status::block);
  EXPECT_EQ(LevelData::GetStatus(1, "Dynamical"), LevelData::Status::block);
  LevelData::SetStatus(1, "Terminator", LevelData::Status::unblock);
  EXPECT_EQ(LevelData::GetStatus(1, "Terminator"), LevelData::Status::unblock);
  EXPECT_EQ(LevelData::GetStatus(77, "Nowhere"), LevelData::Status::block);
}

TEST_F(LevelProgressTest, BossLevelsAndCompletionChecks) {
  // The set matters as much as the number: 8 is a boss level in Christmas but not in Normal, and
  // 25 is one in Normal but not in Terminator.
  for (auto [level, set, boss] : std::vector<std::tuple<int, std::string, bool>>{{25, "Normal", true},
                                                                                 {108, "Normal", true},
                                                                                 {8, "Normal", false},
                                                                                 {8, "Christmas", true},
                                                                                 {25, "Terminator", false},
                                                                                 {12, "Sweet", false}})
    EXPECT_EQ(LevelData::IsBossLevel(level, set), boss) << set << " " << level;

  // Filling 1 to 107 leaves just the last level without a time, so the check must stay false until
  // 108 has one as well.
  for (int n = 1; n <= 107; ++n) LevelData::SetTimeLevelComplete(n, 10, "Normal");
  EXPECT_FALSE(LevelData::CompleteNormalGame());
  EXPECT_EQ(LevelData::LastCompleteLevelNormalGame(), 107);
  LevelData::SetTimeLevelComplete(108, 10, "Normal");
  EXPECT_TRUE(LevelData::CompleteNormalGame());
  EXPECT_EQ(LevelData::LastCompleteLevelNormalGame(), 108);

  for (int n = 1; n <= 4; ++n)
    for (const char* set : {"Terminator", "Paradise"}) LevelData::SetTimeLevelComplete(n, 10, set);
  // Levels 1 to 4 of the three bonus sets are enough, but Sweet is still empty here, and two
  // finished sets do not make up for the third.
  EXPECT_FALSE(LevelData::CompleteSecretLevels());
  for (int n = 1; n <= 4; ++n) LevelData::SetTimeLevelComplete(n, 10, "Sweet");
  EXPECT_TRUE(LevelData::CompleteSecretLevels());
}

TEST_F(LevelProgressTest, RecordsOnlyImproveAndAZeroSecondClearStillCounts) {
  struct Case {
    int stored;
    int seconds;
    bool record;
    int after;
  };
  // A stored time of 0 means no record yet, so any result then counts. Clears of 0 or fewer
  // seconds are stored as 1, or the level would still look unfinished. An equal time is a record
  // too: 50 after 50 returns true.
  for (const Case& c : std::vector<Case>{{50, 60, false, 50},
                                         {50, 50, true, 50},
                                         {50, 45, true, 45},
                                         {0, 70, true, 70},
                                         {0, 0, true, 1},
                                         {20, 0, true, 1},
                                         {0, -5, true, 1}}) {
    SCOPED_TRACE(std::to_string(c.stored) + " then " + std::to_string(c.seconds));
    store().SetInt("time3", c.stored);
    EXPECT_EQ(RecordManager::SetRecord(3, c.seconds, "Normal"), c.record);
    EXPECT_EQ(RecordManager::GetRecord(3, "Normal"), c.after);
  }
  EXPECT_TRUE(LevelData::LevelComplete(3, "Normal"));
  store().SetInt("time1", 5);
  store().SetInt("time2", 5);
  // The last row left time3 at 1, from a clear of -5 seconds, and that is enough to open level 4.
  EXPECT_TRUE(LevelManager::OpenLevel(4, "Normal", false));

  // A record recomputes the star total.
  store().SetInt("NUM_STARS_Normal_3", 2);
  // One second ties with the stored 1, which counts as a record, so the two stars just written
  // reach the total.
  RecordManager::SetRecord(3, 1, "Normal");
  EXPECT_EQ(Data::StartsData::TotalStars(), 2);
}

TEST_F(LevelProgressTest, ComicsComeBeforeFiveCampaignLevels) {
  struct Case {
    int level;
    const char* set;
    bool comic;
    int scene;
  };
  for (const Case& c : std::vector<Case>{{18, "Normal", true, 7},
                                         {26, "Normal", true, 8},
                                         {49, "Normal", true, 9},
                                         {65, "Normal", true, 10},
                                         {83, "Normal", true, 11},
                                         {18, "Christmas", false, 0},
                                         {17, "Normal", false, 0},
                                         {108, "Normal", false, 0}}) {
    EXPECT_EQ(CommicsToLevelState::CommicsBeforeLevel(c.level, c.set), c.comic) << c.set << " " << c.level;
    // The scene is asked for just where a comic exists; without one the call logs and returns -1,
    // as level 17 shows below.
    if (c.comic) {
      EXPECT_EQ(CommicsToLevelState::GetSceneNameToCommics(c.level), c.scene);
    }
  }
  engine::LogCapture log;
  EXPECT_EQ(CommicsToLevelState::GetSceneNameToCommics(17), -1);
  EXPECT_TRUE(log.Contains("no comic before level 17"));
}

TEST_F(LevelProgressTest, ResetForgetsTheCurrentLevelAndTheStarTotal) {
  store().SetInt("NUM_STARS_Normal_1", 3);
  store().SetInt("time1", 10);
  // Works out the total while three stars are stored, so a total that outlived the reset would
  // show up as 3 instead of 0.
  Data::StartsData::CalcTotalStars();
  LevelManager::OpenLevelNum(2, "Christmas");
  // The reset has to reach the current level as well as the store: it was Christmas 2 and must
  // read Normal 1 afterwards.
  Data::StoredProgress::DeleteAll();
  EXPECT_EQ(Data::StartsData::TotalStars(), 0);
  EXPECT_EQ(LevelManager::CurrentLevel(), 1);
  EXPECT_EQ(LevelManager::CurrentType(), "Normal");
  EXPECT_FALSE(store().HasKey("time1"));
}
