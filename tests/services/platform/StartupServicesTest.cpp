// The start-up services on scripted backends: sign-in and the one re-sync, the achievements
// screen's two presses, the come-back notification, the review prompt asked once, web
// addresses, and sharing's log lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/widgets/Button.h"
#include "foundation/LevelData.h"
#include "foundation/StartsData.h"
#include "services/achievements/AchievementsData.h"
#include "services/achievements/AchievementsManager.h"
#include "services/achievements/GameService.h"
#include "services/achievements/WindowAchievements.h"
#include "services/ads/AdManager.h"
#include "services/fakes/FakeFirstVideoNetwork.h"
#include "services/fakes/FakeGameService.h"
#include "services/fakes/FakePlatformClients.h"
#include "services/platform/AchievementsButton.h"
#include "services/platform/ButtonOpenUrl.h"
#include "services/platform/NotificationController.h"
#include "services/platform/NotificationControllerGUI.h"
#include "services/platform/PlatformServices.h"
#include "services/platform/PlatfromInitializer.h"
#include "services/platform/Publish.h"
#include "services/platform/WindowReview.h"
#include "support/ProgressFixture.h"

using AchievementsGame::AchievementsManager;
using engine::GameObject;

namespace {

// The fakes are held here as well as registered, so a test can change their answers midway and
// read their counters after the code has called them.
class StartupServicesTest : public ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    // The starter, the ads and the platform services keep static state that would otherwise carry
    // over from one test to the next. The resets come before the fakes are set so that the fakes
    // stay in place.
    PlatfromInitializer::ResetForTests();
    AdManager::ResetForTests();
    PlatformServices::Reset();
    service = std::make_shared<FakeGameService>();
    AchievementsGame::GameService::Set(service);
    social = std::make_shared<FakeSocialSdk>();
    PlatformServices::SetSocial(social);
    AchievementsManager::SetPopup([this](const std::string& id) { popups.push_back(id); });
  }
  void TearDown() override {
    // The popup callback captures this fixture, so it has to go before the fixture does.
    AchievementsManager::SetPopup(nullptr);
    AchievementsGame::GameService::Set(nullptr);
    PlatformServices::Reset();
    AdManager::ResetForTests();
    PlatfromInitializer::ResetForTests();
    ProgressFixture::TearDown();
  }
  PlatfromInitializer* Starter() {
    return GameObject::Create("PlatfromInitializer")->AddComponent<PlatfromInitializer>();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world().Frame(1.0 / 60);
  }
  // Time is stepped by hand, so delays of seconds pass without real waiting.
  void Seconds(double s) { world().RunFor(s, 0.02); }

  std::shared_ptr<FakeGameService> service;
  std::shared_ptr<FakeSocialSdk> social;
  std::vector<std::string> popups;
};

}  // namespace

TEST_F(StartupServicesTest, TheStarterRunsOncePerRunWhereverItIsPlaced) {
  auto first = std::make_shared<FakeFirstVideoNetwork>();
  AdManager::SetNetworks(first, nullptr);
  PlatfromInitializer* starter = Starter();
  Frames(1);
  // A weak reference is needed because this copy is destroyed during the next frames; a plain
  // pointer could not be tested afterwards.
  engine::Weak<PlatfromInitializer> later = Starter();
  Frames(2);
  EXPECT_FALSE(later) << "a later copy destroys itself";
  EXPECT_EQ(PlatfromInitializer::Instantiate.get(), starter);
  EXPECT_EQ(first->initializeCalls, 1);
  EXPECT_EQ(social->activations, 1);
  EXPECT_EQ(social->initializeCalls, 1) << "not started yet: started, then told";
  EXPECT_EQ(service->signIns, 0) << "no sign-in before the player asks for one";
  EXPECT_EQ(store().GetString(StatDevToDev::INSTALL_ID_KEY).size(), 32u) << "the analytics id is the install id";
  world().SendPause(true);
  world().SendPause(false);
  // Leaving and returning add one activation together, not one each.
  EXPECT_EQ(social->activations, 2) << "a return to the app is told too";
}

TEST_F(StartupServicesTest, TheFirstSignInReplaysTheCompleteAchievementsOnce) {
  // Progress saved before the start, enough to complete two achievements that the service has not
  // yet been told of.
  store().SetInt("SCARED_CATS", 15);
  store().SetInt("BOSS_1", 1);
  // The sign-in answer now comes with a later frame instead of inside the call, which makes the
  // state between press and answer visible.
  service->delivery = FakeDelivery::nextFrame;
  Starter();
  Frames(1);
  // The first press only signs in.
  WindowAchievements::Open();
  EXPECT_EQ(service->signIns, 1);
  EXPECT_EQ(service->screensShown, 0);
  EXPECT_FALSE(PlatfromInitializer::Connected);
  Frames(2);
  EXPECT_TRUE(PlatfromInitializer::Connected);
  // Comparing whole vectors also fixes the order in which the achievements are replayed.
  EXPECT_EQ(popups, (std::vector<std::string>{"SCARED_CATS", "BOSS_1"}));
  EXPECT_EQ(service->unlocks.size(), 2u);
  // This stored mark outlives the run. On a later start it brings the automatic sign-in and keeps
  // the replay from running again.
  EXPECT_EQ(store().GetInt(PlatfromInitializer::USER_AUTH_IN_GAME_CENTER), 1);
  // The second press opens the screen.
  WindowAchievements::Open();
  EXPECT_EQ(service->screensShown, 1);
  EXPECT_EQ(service->signIns, 1);

  // A later sign-in sends nothing again.
  PlatfromInitializer::Connect();
  // The delayed answer must have arrived before the counts are read; otherwise they would be
  // unchanged merely because nothing had happened yet.
  Frames(2);
  EXPECT_EQ(popups.size(), 2u);
  EXPECT_EQ(service->unlocks.size(), 2u);
}

TEST_F(StartupServicesTest, OnceSignedInBeforeTheGameSignsInByItself) {
  store().SetInt(PlatfromInitializer::USER_AUTH_IN_GAME_CENTER, 1);
  // Saved progress gives a replay something to report, so the empty popup list below means that
  // none ran.
  store().SetInt("EASY_MONEY", 1);
  Starter();
  // The two waits bracket the delay: no sign-in after 2.4 seconds, one by 2.6 seconds.
  Seconds(2.4);
  EXPECT_EQ(service->signIns, 0);
  Seconds(0.2);
  EXPECT_EQ(service->signIns, 1);
  EXPECT_TRUE(PlatfromInitializer::Connected);
  EXPECT_TRUE(popups.empty()) << "the re-sync ran on an earlier start";
}

TEST_F(StartupServicesTest, AFailedSignInChangesNothingAndTheNextPressTriesAgain) {
  service->signInSucceeds = false;
  Starter();
  Frames(1);
  WindowAchievements::Open();
  EXPECT_FALSE(PlatfromInitializer::Connected);
  // The mark is not stored on failure, so a failed attempt does not lead to an automatic sign-in
  // at the next start.
  EXPECT_EQ(store().GetInt(PlatfromInitializer::USER_AUTH_IN_GAME_CENTER), 0);
  service->signInSucceeds = true;
  // The second attempt goes through the button component instead of the window's own Open, so both
  // ways in are covered. No frame is needed in between, as the fake answers inside the call.
  GameObject* g = GameObject::Create("AchievementsButton");
  auto* button = g->AddComponent<engine::Button>();
  g->AddComponent<AchievementsButton>();
  button->Press();
  EXPECT_TRUE(PlatfromInitializer::Connected);
  // One failed attempt and one successful one.
  EXPECT_EQ(service->signIns, 2);
}

TEST_F(StartupServicesTest, TheLocalServiceSignsInOnTheNextFrameAndOpensTheWindow) {
  // Taking the fake away leaves the local service to answer. It shows achievements in the game's
  // own window, which is why that window is created next.
  AchievementsGame::GameService::Set(nullptr);
  WindowAchievements::Create();
  Starter();
  Frames(1);
  WindowAchievements::Open();
  EXPECT_FALSE(PlatfromInitializer::Connected);
  Frames(2);
  EXPECT_TRUE(PlatfromInitializer::Connected);
  // The press that signed in does not open the window later, when the answer arrives; a second
  // press is needed.
  EXPECT_FALSE(WindowAchievements::Opened());
  WindowAchievements::Open();
  EXPECT_TRUE(WindowAchievements::Opened());
}

TEST_F(StartupServicesTest, LeavingSchedulesTheComeBackNotificationAndReturningRemovesIt) {
  auto client = std::make_shared<FakeNotificationClient>();
  PlatformServices::SetNotifications(client);
  GameObject::Create("NotificationController")->AddComponent<NotificationController>();
  GameObject* later = GameObject::Create("NotificationController");
  later->AddComponent<NotificationController>();
  // The two waits bracket the first clean-up: no calls after 0.45 seconds, both removals by 0.55
  // seconds.
  Seconds(0.45);
  EXPECT_TRUE(client->calls.empty());
  Seconds(0.1);
  world().SendFocus(false);
  world().SendFocus(true);
  world().SendQuit();
  const std::string add =
      "add 1 The lawn mutations are spreading!|We need you! Only you can mow down the lawn mutants 79200";
  // In order: the delayed clean-up after the start, the notification added on losing focus, the
  // clean-up on regaining it, and the notification added on quitting.
  EXPECT_EQ(client->calls, (std::vector<std::string>{"removeDelivered", "removePending", add, "removeDelivered",
                                                     "removePending", add}))
      << "the later copy is gone and adds nothing";
}

TEST_F(StartupServicesTest, NothingIsScheduledWhenSwitchedOffOrWhenTheCampaignIsWon) {
  // No frame runs in this test, so the controller's own delayed removals stay out of the call list
  // and the counts come from the direct calls alone.
  auto client = std::make_shared<FakeNotificationClient>();
  PlatformServices::SetNotifications(client);
  auto* controller = GameObject::Create("NotificationController")->AddComponent<NotificationController>();

  GameObject* toggle = GameObject::Create("Toggle");
  // The object stays inactive until both state objects are assigned, so the component finds them
  // when it is first enabled.
  toggle->SetActive(false);
  auto* gui = toggle->AddComponent<NotificationControllerGUI>();
  gui->enableState = GameObject::Create("On", &toggle->transform());
  gui->disableState = GameObject::Create("Off", &toggle->transform());
  toggle->SetActive(true);
  EXPECT_TRUE(gui->enableState->activeSelf());
  gui->Disable();
  EXPECT_EQ(store().GetInt(NotificationController::NOTIFICATION_ENABLED), 0);
  EXPECT_FALSE(gui->enableState->activeSelf());
  EXPECT_TRUE(gui->disableState->activeSelf());
  controller->SetComeToBackNotifination();
  EXPECT_TRUE(client->calls.empty());

  gui->Enable();
  store().SetInt(NotificationController::NOTIFICATION_ENABLED, 2);
  EXPECT_FALSE(NotificationController::NotificationEnabled()) << "only exactly 1 is on";
  // Puts the stored value back to 1 after the check with 2; with the switch off, the campaign
  // checks below would have nothing to tell apart.
  gui->Enable();
  LevelData::SetStatus(108, "Normal", LevelData::Status::unblock);
  controller->SetComeToBackNotifination();
  EXPECT_EQ(client->calls.size(), 1u) << "the last level is open but not won yet";
  // One saved star on level 108 is what counts as winning; the open status set above was not
  // enough. The call list is never cleared, so a size still at 1 means this last attempt added
  // nothing.
  Data::StartsData::SaveNumStarsToLevel("Normal", 108, 1);
  controller->SetComeToBackNotifination();
  EXPECT_EQ(client->calls.size(), 1u);
}

TEST_F(StartupServicesTest, WithoutANotificationClientNothingHappens) {
  GameObject::Create("NotificationController")->AddComponent<NotificationController>();
  engine::LogCapture log;
  // A full second takes the controller past its delayed clean-up, so that path is also run without
  // a client, as are losing and regaining focus.
  Seconds(1);
  world().SendFocus(false);
  world().SendFocus(true);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(StartupServicesTest, TheReviewPromptIsAskedOnce) {
  auto prompt = std::make_shared<FakeReviewPrompt>();
  PlatformServices::SetReview(prompt);
  WindowReview::Open();
  EXPECT_EQ(prompt->requests, 1);
  EXPECT_EQ(store().GetInt(WindowReview::WINDOW_REVIEW_OPEN), 1);
  EXPECT_EQ(store().GetInt(WindowReview::REVIEW_BONUS_GET), 1);
  // The second call finds the stored mark from the first and asks nothing.
  WindowReview::Open();
  EXPECT_EQ(prompt->requests, 1);
  EXPECT_EQ(store().GetInt(WindowReview::WINDOW_REVIEW_OPEN), 1);

  // The first letter is raised and the rest lowered. Empty text comes back empty.
  EXPECT_EQ(WindowReview::FirstUpper("hELLO"), "Hello");
  EXPECT_EQ(WindowReview::FirstUpper("a"), "A");
  EXPECT_EQ(WindowReview::FirstUpper(""), "");
}

TEST_F(StartupServicesTest, OnlyCheckedWebAddressesReachTheOpener) {
  auto opener = std::make_shared<FakeUrlOpener>();
  PlatformServices::SetUrls(opener);
  // A name from the book is resolved first and its address is then checked like one given
  // directly, so the second entry is refused although its name is known.
  ButtonOpenUrl::SetAddressBook({{"website", "https://example.org/game"}, {"evil", "javascript:alert(1)"}});
  // An address opens only with an http or https scheme, and even then not with a space, a
  // semicolon or shell substitution in it. A word that is neither an address nor a known name is
  // refused too.
  const struct {
    const char* url;
    bool opens;
  } cases[] = {
      {"website", true},
      {"https://example.org/help?page=2", true},
      {"http://example.org", true},
      {"evil", false},
      {"file:///home/me/.ssh/id_rsa", false},
      {"javascript:alert(1)", false},
      {"help.html", false},
      {"https://example.org/$(rm -rf ~)", false},
      {"https://example.org/;xterm", false},
      {"https://example.org/a b", false},
      {"unknown-name", false},
  };
  for (const auto& c : cases) {
    // One opener serves all the cases, so its list is emptied before each.
    opener->opened.clear();
    GameObject* g = GameObject::Create("Link");
    auto* button = g->AddComponent<engine::Button>();
    g->AddComponent<ButtonOpenUrl>()->url = c.url;
    // A new capture for each case starts the count at zero: a refusal logs exactly one line, an
    // opened address none.
    engine::LogCapture log;
    button->Press();
    EXPECT_EQ(opener->opened.size(), c.opens ? 1u : 0u) << c.url;
    EXPECT_EQ(log.Count("ButtonOpenUrl"), c.opens ? 0 : 1) << c.url;
  }
  // The address book is static and TearDown does not touch it, so it is emptied here for the tests
  // that follow.
  ButtonOpenUrl::SetAddressBook({});
}

TEST_F(StartupServicesTest, SharingLogsItsOutcomeAndPlayGoesOn) {
  auto frames = std::make_shared<FakeFrameCapture>();
  frames->frame.width = frames->frame.height = 2;
  // 2 by 2 pixels with 4 bytes each make 16 bytes.
  frames->frame.rgba.assign(16, 200);
  auto share = std::make_shared<FakeShareClient>();
  PlatformServices::SetFrames(frames);
  PlatformServices::SetShare(share);
  GameObject* g = GameObject::Create("Publish");
  auto* button = g->AddComponent<engine::Button>();
  g->AddComponent<Publish>();
  EXPECT_FALSE(g->activeSelf()) << "hidden until a screen shows it";
  g->SetActive(true);

  engine::LogCapture log;
  button->Press();
  EXPECT_EQ(frames->captures, 0) << "the picture is taken once the frame is finished";
  Frames(1);
  ASSERT_EQ(share->texts, std::vector<std::string>{"Brackenmoor! My result"});
  EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Sharing started shared.png"));

  // A refusal by the client: its detail text ends up in the log line, at warning level instead of
  // info.
  share->succeeds = false;
  share->detail = "disk full";
  button->Press();
  Frames(1);
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Failed to share: disk full"));
  // Now the capture itself fails, which is a different path: the client is not called at all.
  frames->hasFrame = false;
  button->Press();
  Frames(1);
  EXPECT_TRUE(log.Contains("Failed to share: "));
  // The first success and the client's refusal; the share without a frame never reached the
  // client.
  EXPECT_EQ(share->texts.size(), 2u);
}
