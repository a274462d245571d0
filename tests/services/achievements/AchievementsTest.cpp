/*
 * Follows registered actions from the stored count to the popup, the game service and the
 * analytics log, and checks what each of them received. The fixture puts a recording fake in place
 * of the service and gathers popup ids in a list. Popup and log carry the achievement's own key
 * while the service gets its "svc." id, so a mix-up of the two shows. Some tests write counts
 * straight to the store instead, to stand for progress made earlier.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "services/achievements/AchievementAction.h"
#include "services/achievements/AchievementsData.h"
#include "services/achievements/AchievementsManager.h"
#include "services/achievements/GameService.h"
#include "services/fakes/FakeGameService.h"
#include "support/ProgressFixture.h"

using namespace AchievementsGame;

namespace {

// The manager, the table's service ids and the current service are reached through static calls
// and outlive a test, so TearDown has to undo what SetUp installs.
class AchievementsTest : public ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    // The test keeps its own shared pointer to the fake, so it can switch its behaviour and read
    // its records after handing it over.
    service = std::make_shared<FakeGameService>();
    service->signedIn = true;
    GameService::Set(service);
    // Each row gets an id built from its key, so an expected service id can be written down
    // without a second table.
    for (const auto& row : AchievementsData::ListAllAchs())
      AchievementsData::SetIdAchInService(row.key, std::string("svc.") + row.key);
    AchievementsManager::SetPopup([this](const std::string& id) { popups.push_back(id); });
  }
  void TearDown() override {
    // The popup callback holds this fixture's address and must not outlive it.
    AchievementsManager::SetPopup(nullptr);
    GameService::Set(nullptr);
    for (const auto& row : AchievementsData::ListAllAchs()) AchievementsData::SetIdAchInService(row.key, "");
    ProgressFixture::TearDown();
  }
  // The achievement ids of the "GET_ACHIEVEMENT" lines of the analytics log, in order.
  std::vector<std::string> AnalyticsUnlocks() {
    // The log is read from the start on each call, so the result covers the whole test so far, not
    // just the last action. A line that isn't JSON makes the parse throw and fails the test.
    std::vector<std::string> out;
    std::ifstream in(dir() / "analytics.log");
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line);
      if (j["event"] == "GET_ACHIEVEMENT") out.push_back(j["params"]["IDAch"]);
    }
    return out;
  }
  void Register(const char* key, int times) {
    for (int i = 0; i < times; ++i) AchievementsManager::RegisterAction(key);
  }

  std::shared_ptr<FakeGameService> service;
  std::vector<std::string> popups;
};

}  // namespace

TEST_F(AchievementsTest, TheTable) {
  EXPECT_EQ(AchievementsData::ListAllAchs().size(), 29u);
  int secret = 0, withProgress = 0;
  for (const auto& row : AchievementsData::ListAllAchs()) {
    // The bool results add up as 0 or 1, which counts the rows that answer true.
    secret += AchievementsData::IsSecretAchievement(row.key);
    withProgress += AchievementsData::NeedSendStatToAch(row.key);
    std::string name, description;
    AchievementsData::GetNameAndDescription(row.key, name, description);
    EXPECT_FALSE(name.empty()) << row.key;
    EXPECT_FALSE(description.empty()) << row.key;
  }
  EXPECT_EQ(secret, 9);
  EXPECT_EQ(withProgress, 3);
  EXPECT_EQ(AchievementsData::NeededNumAction("GRASSES_1000"), 1000);
  EXPECT_EQ(AchievementsData::NeededNumAction("I_AM_IN_THE_TANK"), 100);
  // The ends of the table are pinned because its order matters: the resync after sign-in sends in
  // table order.
  EXPECT_STREQ(AchievementsData::ListAllAchs().front().key, "SCARED_BIRDS");
  EXPECT_STREQ(AchievementsData::ListAllAchs().back().key, "ROBOT_SECURITY");

  std::string name, description;
  AchievementsData::GetNameAndDescription("EASY_MONEY", name, description);
  EXPECT_EQ(name, "EASY MONEY");
  EXPECT_EQ(description, "COMPLETE FIRST LEVEL");
  // A phrase without its bar is all name.
  AchievementsData::SplitNameAndDescription("JUST A NAME", name, description);
  EXPECT_EQ(name, "JUST A NAME");
  EXPECT_EQ(description, "");
  // Only the first bar splits; later ones stay in the description.
  AchievementsData::SplitNameAndDescription("A|B|C", name, description);
  EXPECT_EQ(name, "A");
  EXPECT_EQ(description, "B|C");
}

TEST_F(AchievementsTest, ASingleActionAchievementUnlocksOnceAtItsGoal) {
  AchievementsManager::RegisterAction("EASY_MONEY");
  // One action reaches the goal of 1, so the store, popup, service and log all change in the same
  // call. No progress report goes out for it.
  EXPECT_EQ(store().GetInt("EASY_MONEY"), 1);
  EXPECT_TRUE(AchievementsData::IsComplete("EASY_MONEY"));
  EXPECT_EQ(popups, (std::vector<std::string>{"EASY_MONEY"}));
  EXPECT_EQ(service->unlocks, (std::vector<std::string>{"svc.EASY_MONEY"}));
  EXPECT_TRUE(service->progress.empty());
  EXPECT_EQ(AnalyticsUnlocks(), (std::vector<std::string>{"EASY_MONEY"}));

  // Complete: further actions change nothing.
  AchievementsManager::RegisterAction("EASY_MONEY");
  // The count stays at the goal, and no receiver hears of the achievement a second time.
  EXPECT_EQ(store().GetInt("EASY_MONEY"), 1);
  EXPECT_EQ(popups.size(), 1u);
  EXPECT_EQ(service->unlocks.size(), 1u);
  EXPECT_EQ(AnalyticsUnlocks().size(), 1u);
}

TEST_F(AchievementsTest, ProgressIsReportedAsTheAbsoluteCount) {
  struct Case {
    const char* key;
    int needed;
    std::vector<int> reported;
  };
  // The expected reports differ by achievement: DESTROYER sends each count from 1 to 25,
  // GRASSES_1000 sends every fiftieth, 50 to 1000, which is 20 reports, and SCARED_BIRDS sends
  // none.
  std::vector<int> destroyer;
  for (int n = 1; n <= 25; ++n) destroyer.push_back(n);
  std::vector<int> grass;
  for (int n = 50; n <= 1000; n += 50) grass.push_back(n);
  for (const Case& c :
       std::vector<Case>{{"DESTROYER", 25, destroyer}, {"GRASSES_1000", 1000, grass}, {"SCARED_BIRDS", 50, {}}}) {
    SCOPED_TRACE(c.key);
    // The cases share one fake, so its records are emptied before each. The stored counts need no
    // reset, as each case has its own key.
    service->progress.clear();
    service->unlocks.clear();
    // Stopping one short of the goal shows that the unlock comes with the last action and not
    // before.
    Register(c.key, c.needed - 1);
    EXPECT_FALSE(AchievementsData::IsComplete(c.key));
    EXPECT_TRUE(service->unlocks.empty());
    Register(c.key, 1);
    EXPECT_TRUE(AchievementsData::IsComplete(c.key));
    EXPECT_EQ(service->unlocks, (std::vector<std::string>{std::string("svc.") + c.key}));
    std::vector<int> counts;
    for (const auto& [id, count] : service->progress) {
      EXPECT_EQ(id, std::string("svc.") + c.key);
      counts.push_back(count);
    }
    // Totals are expected, not steps: GRASSES_1000 reports 50, 100, 150 and so on, not 50 each
    // time.
    EXPECT_EQ(counts, c.reported);
    // Actions past the goal are not counted, so the stored number stays exactly at it.
    Register(c.key, 3);
    EXPECT_EQ(store().GetInt(c.key), c.needed);
  }
}

TEST_F(AchievementsTest, SignedOutCountsStillStoreShowAndLog) {
  // Being signed out holds back only the service calls; the count, the popup and the log line
  // don't depend on it.
  service->signedIn = false;
  Register("SCARED_CATS", 15);
  EXPECT_EQ(store().GetInt("SCARED_CATS"), 15);
  EXPECT_EQ(popups, (std::vector<std::string>{"SCARED_CATS"}));
  EXPECT_EQ(AnalyticsUnlocks(), (std::vector<std::string>{"SCARED_CATS"}));
  EXPECT_TRUE(service->unlocks.empty());
  EXPECT_TRUE(service->progress.empty());
}

TEST_F(AchievementsTest, AFailingServiceDoesNotStopTheUnlock) {
  // The fake now throws on unlock. The exception must stay inside RegisterAction, where it ends as
  // a log message, and the achievement still counts as complete and reaches analytics.
  service->throwOnUnlock = true;
  // The capture has to exist before the action, or the message would be missed.
  engine::LogCapture log;
  AchievementsManager::RegisterAction("BOSS_3");
  EXPECT_TRUE(AchievementsData::IsComplete("BOSS_3"));
  EXPECT_EQ(AnalyticsUnlocks(), (std::vector<std::string>{"BOSS_3"}));
  EXPECT_TRUE(log.Contains("service down"));
}

TEST_F(AchievementsTest, ResyncAfterSignInSendsEveryCompleteAchievementInTableOrder) {
  // Writing to the store directly sets the counts without any unlock being announced. BOSS_1 is
  // written before SCARED_CATS but expected after it, so the order checked below can only come
  // from the table.
  store().SetInt("BOSS_1", 1);
  store().SetInt("SCARED_CATS", 15);
  // 3 of the 25 needed, so the resync must leave it out, and must not send it as progress either.
  store().SetInt("DESTROYER", 3);  // not complete
  AchievementsManager::UpdateAchievementsAfterConnect();
  EXPECT_EQ(popups, (std::vector<std::string>{"SCARED_CATS", "BOSS_1"}));
  EXPECT_EQ(service->unlocks, (std::vector<std::string>{"svc.SCARED_CATS", "svc.BOSS_1"}));
  EXPECT_EQ(AnalyticsUnlocks(), (std::vector<std::string>{"SCARED_CATS", "BOSS_1"}));
  EXPECT_TRUE(service->progress.empty());
}

TEST_F(AchievementsTest, StartUpFixAndCountsFromOlderRuns) {
  // A stored HEROS_MEDAL is enough for the start-up fix to grant MR_PRESIDENT. The second call
  // finds it complete and shows no further popup.
  store().SetInt("HEROS_MEDAL", 1);
  AchievementsManager::FixedBugsWithGetAchievementsOnStartGame();
  EXPECT_TRUE(AchievementsData::IsComplete("MR_PRESIDENT"));
  EXPECT_EQ(popups, (std::vector<std::string>{"MR_PRESIDENT"}));
  AchievementsManager::FixedBugsWithGetAchievementsOnStartGame();
  EXPECT_EQ(popups.size(), 1u);

  store().SetInt("PIG", 35);  // above the goal
  // Completion means at least the goal, not exactly the goal, so a stored count that overshoots it
  // still qualifies.
  EXPECT_TRUE(AchievementsData::IsComplete("PIG"));
  EXPECT_FALSE(AchievementsData::CompleteAll());
  for (const auto& row : AchievementsData::ListAllAchs()) store().SetInt(row.key, row.needed);
  // The loop writes behind the data class's back; counts it has cached by then would hide the new
  // values from CompleteAll.
  AchievementsData::ClearCache();
  EXPECT_TRUE(AchievementsData::CompleteAll());
}

TEST_F(AchievementsTest, UnknownKeysAreLoggedAndChangeNothing) {
  engine::LogCapture log;
  AchievementsManager::RegisterAction("NOT_AN_ACHIEVEMENT");
  // Counted before IsComplete is asked about the same key, so the single message belongs to
  // RegisterAction.
  EXPECT_EQ(log.Count("NOT_AN_ACHIEVEMENT"), 1);
  EXPECT_FALSE(store().HasKey("NOT_AN_ACHIEVEMENT"));
  EXPECT_TRUE(popups.empty());
  EXPECT_FALSE(AchievementsData::IsComplete("NOT_AN_ACHIEVEMENT"));
}

TEST_F(AchievementsTest, TheResetForgetsCachedCounts) {
  // 19 actions leave a count in the cache. If it survived the reset, the next action would store
  // 20 instead of 1.
  Register("DIVER", 19);
  Data::StoredProgress::DeleteAll();
  EXPECT_EQ(AchievementsData::GetCurrentNumAction("DIVER"), 0);
  Register("DIVER", 1);
  EXPECT_EQ(store().GetInt("DIVER"), 1);

  // The same when the reset goes to the store directly.
  Register("PIG", 19);
  store().DeleteAll();
  Register("PIG", 1);
  EXPECT_EQ(store().GetInt("PIG"), 1);
  EXPECT_TRUE(popups.empty());
}

TEST_F(AchievementsTest, SceneActionsRegisterOnceOrEveryTime) {
  struct Case {
    AchievementAction::TypeCountRegisterAction type;
    AchievementAction::AchievementEnum achievement;
    bool onStart;
    int calls;
    const char* key;
    int stored;
  };
  using TC = AchievementAction::TypeCountRegisterAction;
  using AE = AchievementAction::AchievementEnum;
  // The stored count is 1 in each row, since both achievements are complete after one action. What
  // tells the types apart is numRegistration: three calls give 1 for "one" and 3 for "multiply".
  for (const Case& c : std::vector<Case>{{TC::one, AE::MrPresident, false, 3, "MR_PRESIDENT", 1},
                                         {TC::multiply, AE::HerosMedal, false, 3, "HEROS_MEDAL", 1},
                                         {TC::one, AE::HerosMedal, true, 0, "HEROS_MEDAL", 1},
                                         {TC::one, AE::MrPresident, true, 2, "MR_PRESIDENT", 1}}) {
    // Without this, a count from the row before would already be complete and the stored value
    // would prove nothing.
    Data::StoredProgress::DeleteAll();
    auto* object = engine::GameObject::Create("Action");
    auto* action = object->AddComponent<AchievementAction>();
    action->typeRegistration = c.type;
    action->achievement = c.achievement;
    action->activeOnStart = c.onStart;
    // The fields are set before this frame because activeOnStart takes effect when the component
    // starts.
    world().Frame(0.02);  // starts
    for (int i = 0; i < c.calls; ++i) action->registerAction();
    EXPECT_EQ(store().GetInt(c.key), c.stored) << c.key;
    // The start counts as one more registration. In the last row 1 start and 2 calls would make 3,
    // but "one" caps them at 1.
    int expectedRegistrations =
        c.type == TC::multiply ? c.calls + c.onStart : std::min(1, c.calls + static_cast<int>(c.onStart));
    EXPECT_EQ(action->numRegistration, expectedRegistrations);
    engine::GameObject::Destroy(object);
  }

  engine::LogCapture log;
  // Neither value leads to a registration: the counter stays at 0 and the log names the value, so
  // a wrongly set up scene object can be found.
  for (auto kind : {AE::none, AE::Disaster}) {
    auto* action = engine::GameObject::Create("Empty")->AddComponent<AchievementAction>();
    action->achievement = kind;
    action->registerAction();
    EXPECT_EQ(action->numRegistration, 0);
  }
  EXPECT_TRUE(log.Contains("\"none\""));
  EXPECT_TRUE(log.Contains("\"Disaster\""));
}
