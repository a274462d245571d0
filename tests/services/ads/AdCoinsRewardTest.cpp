// Coins for a video: the 180-second wait on the game clock and its stored stamp, what pays, and
// the offer's button with its countdown in real seconds.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "foundation/Balance.h"
#include "foundation/StateItemForPlatform.h"
#include "services/ads/AdCoinsRewardManager.h"
#include "services/ads/AdManager.h"
#include "services/ads/ButtonAd.h"
#include "services/ads/ButtonAdCoinsReward.h"
#include "services/fakes/FakeFirstVideoNetwork.h"
#include "support/ProgressFixture.h"

using engine::GameObject;

namespace {

// The time the reward manager sees, in seconds; the tests move it by hand. It is separate from the
// frames of the world, which drive the button's own countdown, so a test about the button has to
// advance both. One scripted network stands behind AdManager, and a request runs from ShowAd
// through that network to the paid or failed callback, leaving its traces in the coin balance and
// in the stored stamp. SetUp installs clock and network after the base fixture, and TearDown
// removes them before it.
int64_t g_now = 0;

class AdCoinsRewardTest : public ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    AdManager::ResetForTests();
    network = std::make_shared<FakeFirstVideoNetwork>();
    // There is no second network, so readiness and outcome depend on this one fake alone.
    AdManager::SetNetworks(network, nullptr);
    g_now = 1000;
    AdCoinsRewardManager::SetClock([] { return g_now; });
  }
  void TearDown() override {
    AdCoinsRewardManager::SetClock(nullptr);
    AdManager::ResetForTests();
    ProgressFixture::TearDown();
  }
  // Reads the raw text and not the parsed number, so the tests can tell a stamp never written,
  // which reads as empty, from one that was.
  std::string Stamp() { return store().GetString(AdCoinsRewardManager::AD_COINS_REWARD); }
  // Starts a coin video now, counting which callback ran.
  void Watch(int reward = 25) {
    // The fake answers within the call unless told otherwise, so paid and failed can be checked
    // right after it. Both callbacks hold the fixture's pointer and must not outlive it.
    AdCoinsRewardManager::ShowAd(AdCoinsRewardManager::Callback([this] { ++paid; }),
                                 AdCoinsRewardManager::Callback([this] { ++failed; }), reward);
  }

  // A coin button as a screen builds it: labels and looks set before it wakes.
  ButtonAdCoinsReward* MakeButton(bool alwaysAvailable = false) {
    world().BeginBuild();
    GameObject* g = GameObject::Create("ButtonAdCoinsReward");
    g->AddComponent<engine::Button>();
    auto* b = g->AddComponent<ButtonAdCoinsReward>();
    b->labelReward = GameObject::Create("Reward", &g->transform())->AddComponent<engine::Text>();
    b->labelReward2 = GameObject::Create("Reward2", &g->transform())->AddComponent<engine::Text>();
    b->labelTime = GameObject::Create("Time", &g->transform())->AddComponent<engine::Text>();
    b->enableSkin = GameObject::Create("Enabled", &g->transform());
    b->disableSkin = GameObject::Create("Disabled", &g->transform());
    b->alwaysAvailable = alwaysAvailable;
    // The button wakes here and makes its first check, so it can come back from this function
    // already hidden.
    world().EndBuild();
    return b;
  }
  // Goes through the engine's button, so a click counts only if the component has attached its
  // handler.
  void Click(ButtonAdCoinsReward* b) { b->GetComponent<engine::Button>()->Press(); }
  void RunRealSeconds(double s) { world().RunFor(s, 0.1); }

  std::shared_ptr<FakeFirstVideoNetwork> network;
  int paid = 0, failed = 0;
};

}  // namespace

TEST_F(AdCoinsRewardTest, AFreshInstallationOffersTheVideoAtOnce) {
  EXPECT_EQ(AdCoinsRewardManager::LastTimeGetBonus(), AdCoinsRewardManager::NO_STAMP);
  // Asking for the wait is also what writes the missing stamp: 1000 - 180 = 820, a wait that is
  // just over. The read above finds nothing stored yet.
  EXPECT_EQ(AdCoinsRewardManager::TimeToReward(), 0);
  EXPECT_EQ(Stamp(), "820");
  EXPECT_TRUE(AdCoinsRewardManager::RewardAvailable());
}

TEST_F(AdCoinsRewardTest, TheWaitRunsFromTheStartOfTheVideo) {
  Watch();
  EXPECT_EQ(Stamp(), "1000");
  EXPECT_EQ(Balance::NumCoins(), 25);
  g_now = 1100;
  // 1000 + 180 - 1100 = 80 seconds left; at 1180 nothing is left, so the last second is not
  // counted twice.
  EXPECT_EQ(AdCoinsRewardManager::TimeToReward(), 80);
  EXPECT_FALSE(AdCoinsRewardManager::RewardAvailable());
  g_now = 1180;
  EXPECT_EQ(AdCoinsRewardManager::TimeToReward(), 0);
  EXPECT_TRUE(AdCoinsRewardManager::RewardAvailable());
  // The wait is over, but an offer also needs a video that is ready.
  network->ready = false;
  EXPECT_FALSE(AdCoinsRewardManager::RewardAvailable()) << "no video ready";
}

TEST_F(AdCoinsRewardTest, AClockSetBackNeverLengthensTheWait) {
  AdCoinsRewardManager::SetLastTimeGetBonus(1000);
  g_now = 400;
  // Plain arithmetic would give 1000 + 180 - 400 = 780 seconds; the wait is capped at the full
  // delay of 180.
  EXPECT_EQ(AdCoinsRewardManager::TimeToReward(), AdCoinsRewardManager::DELAY_BETWEEN_REWARDS);
  EXPECT_EQ(Stamp(), "1000") << "the stamp is left as stored";
}

TEST_F(AdCoinsRewardTest, ADamagedStampReadsAsNoneWithAWarning) {
  // Only a whole decimal number counts as a stamp: trailing letters, a leading space, a plus sign,
  // a fraction and a number too large for 64 bits are all refused.
  for (const char* text : {"", "abc", "12x", " 5", "+5", "1.5", "99999999999999999999"}) {
    store().SetString(AdCoinsRewardManager::AD_COINS_REWARD, text);
    // A new capture for each text, so a warning from an earlier one cannot satisfy the check.
    engine::LogCapture log;
    EXPECT_EQ(AdCoinsRewardManager::LastTimeGetBonus(), AdCoinsRewardManager::NO_STAMP) << "\"" << text << "\"";
    EXPECT_TRUE(log.Contains("AdCoinsReward")) << text;
  }
  store().SetInt(AdCoinsRewardManager::AD_COINS_REWARD, 1000);  // another kind of value
  EXPECT_EQ(AdCoinsRewardManager::LastTimeGetBonus(), AdCoinsRewardManager::NO_STAMP);
  store().SetString(AdCoinsRewardManager::AD_COINS_REWARD, "-9223372036854775808");
  // The lowest 64-bit value is still a valid number and must not be mistaken for an overflow.
  EXPECT_EQ(AdCoinsRewardManager::LastTimeGetBonus(), INT64_MIN);
  // The offer then opens and the stamp is made sound again.
  store().SetString(AdCoinsRewardManager::AD_COINS_REWARD, "garbage");
  // Unreadable text is handled like no stamp at all: it is replaced by 1000 - 180 = 820 and the
  // wait is 0.
  EXPECT_EQ(AdCoinsRewardManager::TimeToReward(), 0);
  EXPECT_EQ(Stamp(), "820");
}

TEST_F(AdCoinsRewardTest, WhatPays) {
  // What is scripted, then what must come of it. A skipped video pays like a finished one, and a
  // reward of 0 pays the usual 25.
  struct Case {
    FakeOutcome outcome;
    bool ready;
    int reward;
    int coins, paid, failed;
    const char* stamp;
  } cases[] = {
      {FakeOutcome::finished, true, 25, 25, 1, 0, "1000"}, {FakeOutcome::skipped, true, 25, 25, 1, 0, "1000"},
      {FakeOutcome::failed, true, 25, 0, 0, 1, "1000"},  // the wait has started all the same
      {FakeOutcome::finished, false, 25, 0, 0, 1, ""},   // nothing ready: nothing stored
      {FakeOutcome::finished, true, 0, 25, 1, 0, "1000"},  {FakeOutcome::finished, true, 40, 40, 1, 0, "1000"},
  };
  for (const Case& c : cases) {
    // Clears coins and stamp together, so the sums and stamps expected do not depend on the order
    // of the cases.
    store().DeleteAll();
    paid = failed = 0;
    network->outcome = c.outcome;
    network->ready = c.ready;
    Watch(c.reward);
    EXPECT_EQ(Balance::NumCoins(), c.coins);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(failed, c.failed);
    EXPECT_EQ(Stamp(), c.stamp);
  }
}

TEST_F(AdCoinsRewardTest, TheButtonIsHiddenWhileNoVideoIsReady) {
  network->ready = false;
  ButtonAdCoinsReward* b = MakeButton();
  EXPECT_FALSE(b->gameObject()->activeSelf());
  network->ready = true;
  // The hidden button does not come back by itself here; switching it on makes it look at the
  // network again.
  b->gameObject()->SetActive(true);
  EXPECT_TRUE(b->gameObject()->activeSelf());
  EXPECT_TRUE(b->enableState);
  EXPECT_EQ(b->labelReward->text(), "+25");
  EXPECT_TRUE(b->enableSkin->activeSelf());
  EXPECT_FALSE(b->disableSkin->activeSelf());
}

TEST_F(AdCoinsRewardTest, TheButtonCountsDownInRealSecondsWhilePaused) {
  ButtonAdCoinsReward* b = MakeButton();
  // Changes what the labels say and also what the click pays.
  b->SetReward(40);
  EXPECT_EQ(b->labelReward->text(), "+40");
  EXPECT_EQ(b->labelReward2->text(), "+40");
  Click(b);
  EXPECT_EQ(Balance::NumCoins(), 40);
  EXPECT_FALSE(b->enableState);
  // The wait has just begun, so the label shows all 180 seconds.
  EXPECT_EQ(b->labelTime->text(), "03:00");
  EXPECT_TRUE(b->disableSkin->activeSelf());

  // Back to the screen 100 s later, with the game paused.
  g_now = 1100;
  // Switching off and on makes the button take its count from the stored stamp: 180 - 100 = 80
  // seconds, or 01:20.
  b->gameObject()->SetActive(false);
  b->gameObject()->SetActive(true);
  EXPECT_EQ(b->labelTime->text(), "01:20");
  engine::Time::setTimeScale(0);
  // Slightly more than three seconds, so the third tick has surely fallen: 80 - 3 = 77, or 01:17.
  // The time scale is 0, so a count in game time would not have moved.
  RunRealSeconds(3.05);
  EXPECT_EQ(b->labelTime->text(), "01:17");
  Click(b);
  EXPECT_EQ(Balance::NumCoins(), 40) << "a waiting button takes no clicks";

  // The count ends when its own count and the stored wait are both over.
  g_now = 1180;
  // The stored wait ends at 1180, and 78 seconds cover the 77 still on the label.
  RunRealSeconds(78);
  EXPECT_TRUE(b->enableState);
  EXPECT_EQ(b->labelTime->text(), "");
  // The time scale is shared by the whole process and has to be put back for the tests that
  // follow.
  engine::Time::setTimeScale(1);
}

TEST_F(AdCoinsRewardTest, AnAlwaysAvailableButtonKeepsTakingClicks) {
  ButtonAdCoinsReward* b = MakeButton(true);
  // -1 tells a callback that never ran from one that ran with no coins paid yet.
  int before = -1;
  b->SetSuccesListener(Utils::Delegates::Callback([&] { before = Balance::NumCoins(); }));
  Click(b);
  EXPECT_EQ(before, 0) << "the button's callback runs before the coins are paid";
  EXPECT_EQ(Balance::NumCoins(), 25);
  EXPECT_TRUE(b->disableSkin->activeSelf());
  EXPECT_TRUE(b->enableState);
  // The clock has not moved, so the full wait is still open; the click pays all the same, 25 + 25
  // = 50.
  Click(b);
  EXPECT_EQ(Balance::NumCoins(), 50);
  network->outcome = FakeOutcome::failed;
  Click(b);
  EXPECT_FALSE(b->gameObject()->activeSelf()) << "a failed video hides it";
}

TEST_F(AdCoinsRewardTest, TheCoinButtonOfPhonesIsHiddenOnAComputer) {
  const bool wasMobile = StateItemForPlatform::IsMobile();
  // The test ends by setting the platform flag to false, which restores it only if it was false at
  // the start.
  ASSERT_FALSE(wasMobile);
  GameObject* g = GameObject::Create("ButtonAd");
  auto* button = g->AddComponent<engine::Button>();
  g->AddComponent<ButtonAd>()->typeReward = ButtonAd::TypeReward::Gear;
  EXPECT_FALSE(g->activeSelf());
  // On a computer the component hides its object and attaches no click handler either.
  EXPECT_EQ(button->onClick.Count(), 0u);

  // Has to be set before the second button is created, as the button chooses between hiding and
  // staying when it is added.
  StateItemForPlatform::IsMobilePlatform = true;
  GameObject* phone = GameObject::Create("ButtonAd");
  auto* phoneButton = phone->AddComponent<engine::Button>();
  phone->AddComponent<ButtonAd>()->typeReward = ButtonAd::TypeReward::Gear;
  EXPECT_TRUE(phone->activeSelf());
  phoneButton->Press();
  // This button pays a single coin, not the 25 of the other offer, and hides itself once it has
  // paid.
  EXPECT_EQ(Balance::NumCoins(), 1);
  EXPECT_FALSE(phone->activeSelf());
  StateItemForPlatform::IsMobilePlatform = false;
}
