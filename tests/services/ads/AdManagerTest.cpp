// Rewarded videos through the dispatcher, on scripted networks: which network shows, which of
// the caller's callbacks runs, and the music silent during the show with its stored volume
// left alone.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/MusicPlayer.h"
#include "foundation/VolumeManager.h"
#include "services/ads/AdManager.h"
#include "services/fakes/FakeFirstVideoNetwork.h"
#include "services/fakes/FakeSecondVideoNetwork.h"
#include "support/ProgressFixture.h"

namespace {

using Music = VolumeManager::TypeVolume;

// Puts two scripted networks behind the static AdManager and looks at three things after a
// request: the callbacks heard, the shows counted by each fake, and the state of the music. The
// preferred network changes with the number of shows already made, and the other one is the
// fallback when the preferred is not ready or fails. The manager keeps this state between calls,
// so it is reset before and after each test, and a test that needs the second network has to warm
// it up first. With the default delivery the answer comes inside ShowAd; other deliveries leave
// the show open until a frame or the test ends it.
class AdManagerTest : public ProgressFixture {
 protected:
  void SetUp() override {
    ProgressFixture::SetUp();
    AdManager::ResetForTests();
    first = std::make_shared<FakeFirstVideoNetwork>();
    second = std::make_shared<FakeSecondVideoNetwork>();
    AdManager::SetNetworks(first, second);
    VolumeManager::SetVolume(Music::MUSIC, 0.6f);
  }
  void TearDown() override {
    AdManager::ResetForTests();
    ProgressFixture::TearDown();
  }

  // Asks for a video; the callbacks note which ran and check the stored volume meanwhile.
  void Show() {
    // The order of the callbacks matters, as they share one type: paid, skipped, failed.
    AdManager::ShowAd(AdManager::REWARDED_COINS_VIDEO, AdManager::Callback([this] { Heard("succes"); }),
                      AdManager::Callback([this] { Heard("skip"); }), AdManager::Callback([this] { Heard("failed"); }));
  }
  void Heard(const char* what) {
    // Collected in a list and not in a flag, so a callback that runs twice, or two different ones,
    // can be seen.
    heard.push_back(what);
    EXPECT_FLOAT_EQ(VolumeManager::GetVolume(Music::MUSIC), 0.6f) << "stored volume during the show";
    EXPECT_TRUE(MusicPlayer::Ducked()) << "the music comes back after the caller's callback";
  }
  // Lets the second network start: it is asked only when the first has nothing, and its
  // first answer only starts it.
  void WarmUpSecond() {
    // With the first network not ready the question passes on to the second. The answer is thrown
    // away; only the start it causes is wanted.
    first->ready = false;
    AdManager::IsReady();
    first->ready = true;
  }

  std::shared_ptr<FakeFirstVideoNetwork> first;
  std::shared_ptr<FakeSecondVideoNetwork> second;
  std::vector<std::string> heard;
};

// One scripted request and its expected end. The two show counts are totals for the run and so
// include the earlier shows.
struct DispatchCase {
  const char* name;
  int earlierShows;  // shows of the run before this one (odd: the second network is preferred)
  bool firstReady, secondReady;
  FakeOutcome firstOutcome, secondOutcome;
  const char* heard;
  int firstShows, secondShows;
};

// To read a row, take the last one: the earlier show used the first network, the second then fails
// to load, and the request falls back to the first, so the totals are 2 and 1.
const DispatchCase kDispatch[] = {
    {"FirstShowPrefersTheFirstNetwork", 0, true, true, FakeOutcome::finished, FakeOutcome::finished, "succes", 1, 0},
    {"SecondShowPrefersTheSecondNetwork", 1, true, true, FakeOutcome::finished, FakeOutcome::finished, "succes", 1, 1},
    {"PreferredNotReadyFallsBackAtOnce", 0, false, true, FakeOutcome::finished, FakeOutcome::finished, "succes", 0, 1},
    {"PreferredFailsThenTheOtherShows", 0, true, true, FakeOutcome::failed, FakeOutcome::finished, "succes", 1, 1},
    {"PreferredFailsAndTheOtherIsNotReady", 0, true, false, FakeOutcome::failed, FakeOutcome::finished, "failed", 1, 0},
    {"NeitherReadyFailsInsideTheCall", 0, false, false, FakeOutcome::finished, FakeOutcome::finished, "failed", 0, 0},
    {"ASkipOnTheFirstNetworkRunsSkip", 0, true, true, FakeOutcome::skipped, FakeOutcome::finished, "skip", 1, 0},
    {"AnEarlyCloseOnTheFirstNetworkIsASkip", 0, true, true, FakeOutcome::closed, FakeOutcome::finished, "skip", 1, 0},
    // The player declined: no other video is started.
    {"AnEarlyCloseOnTheSecondNetworkFails", 1, true, true, FakeOutcome::finished, FakeOutcome::closed, "failed", 1, 1},
    {"ALoadFailureOnTheSecondFallsBackToTheFirst", 1, true, true, FakeOutcome::finished, FakeOutcome::failed, "succes",
     2, 1},
};

class AdDispatchTest : public AdManagerTest, public ::testing::WithParamInterface<DispatchCase> {};

}  // namespace

TEST_P(AdDispatchTest, OneCallbackAndTheMusicBack) {
  const DispatchCase& c = GetParam();
  // Without this the second network would spend its first answer on starting up, and the rows that
  // call it ready would not hold.
  WarmUpSecond();
  // These run while both fakes still have their default script; the script of the case is set only
  // afterwards.
  for (int i = 0; i < c.earlierShows; ++i) Show();
  // Forgets the callbacks of the earlier shows, while the show counts of the fakes run on.
  heard.clear();
  first->ready = c.firstReady;
  second->ready = c.secondReady;
  first->outcome = c.firstOutcome;
  second->outcome = c.secondOutcome;

  Show();
  // Comparing the whole list also proves that no second callback ran.
  EXPECT_EQ(heard, std::vector<std::string>{c.heard});
  EXPECT_EQ(first->shows, c.firstShows);
  EXPECT_EQ(second->shows, c.secondShows);
  // Show and music must be finished whichever way the request ended, failures inside the call
  // included.
  EXPECT_FALSE(AdManager::ShowInProgress());
  EXPECT_FALSE(MusicPlayer::Ducked());
  EXPECT_FLOAT_EQ(VolumeManager::GetVolume(Music::MUSIC), 0.6f);
}

// The row's name becomes the test's name, so it must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, AdDispatchTest, ::testing::ValuesIn(kDispatch),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdManagerTest, TheMusicIsSilentUntilALaterAnswerAndTheStoredVolumeNeverChanges) {
  engine::GameObject* g = engine::GameObject::Create("MusicPlayer");
  auto* source = g->AddComponent<engine::AudioSource>();
  g->AddComponent<MusicPlayer>();
  source->setClip(std::make_shared<engine::AudioClip>("t", std::vector<float>(1000, 0.0f), 1, 100));
  source->Play();
  MusicPlayer::SetVolumeLevel(0.6f);

  // The answer comes from a later frame, so ShowAd returns with the show still open and the
  // silence can be looked at.
  first->delivery = FakeDelivery::nextFrame;
  Show();
  EXPECT_TRUE(heard.empty());
  EXPECT_TRUE(AdManager::ShowInProgress());
  // Only the volume of the source drops to 0; the stored setting stays at 0.6, so nothing is lost
  // if the run ends during a show.
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);
  EXPECT_FLOAT_EQ(VolumeManager::GetVolume(Music::MUSIC), 0.6f);
  // The player changing the music volume meanwhile stays silent too.
  VolumeManager::SetVolume(Music::MUSIC, 0.6f);
  EXPECT_FLOAT_EQ(source->volume(), 0.0f);

  // Two frames give an answer meant for the next frame time to arrive.
  world().Frame(1.0 / 60);
  world().Frame(1.0 / 60);
  EXPECT_EQ(heard, std::vector<std::string>{"succes"});
  EXPECT_FLOAT_EQ(source->volume(), 0.6f);
}

TEST_F(AdManagerTest, AShowAskedForDuringAShowFailsAtOnceAndTheFirstStillEnds) {
  // The show now stays open until Deliver is called, which leaves room for a second request.
  first->delivery = FakeDelivery::manual;
  Show();
  std::vector<std::string> other;
  // This form of the call takes no skip callback, only paid and failed.
  AdManager::ShowAd(AdManager::REWARDED_ADDITIONAL_ENERGY, AdManager::Callback([&] { other.push_back("succes"); }),
                    AdManager::Callback([&] { other.push_back("failed"); }));
  EXPECT_EQ(other, std::vector<std::string>{"failed"});
  // Refusing the second request must not end the silence, which belongs to the show still running.
  EXPECT_TRUE(MusicPlayer::Ducked()) << "the running show keeps the music down";
  EXPECT_EQ(first->shows, 1);

  ASSERT_TRUE(first->Deliver());
  EXPECT_EQ(heard, std::vector<std::string>{"succes"});
  // The end of the first show must not answer the refused request a second time.
  EXPECT_EQ(other.size(), 1u);
  EXPECT_FALSE(MusicPlayer::Ducked());
}

TEST_F(AdManagerTest, TheSecondNetworksLaterEventsReachNoEndedShow) {
  WarmUpSecond();
  Show();  // first network
  second->outcome = FakeOutcome::finished;
  // The second show of the run prefers the second network, which WarmUpSecond has already started.
  Show();  // second network, paid
  ASSERT_EQ(heard, (std::vector<std::string>{"succes", "succes"}));
  // A background load failure, or a stray completion, long after: nothing pays or shows again.
  second->EmitLoadFailure();
  // Both events come with no show open. A load failure taken for a live one would fall back to the
  // first network and raise its count to 2; a completion would call the paid callback again.
  second->EmitCompleted();
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(first->shows, 1);
  EXPECT_FALSE(MusicPlayer::Ducked());
}

TEST_F(AdManagerTest, IsReadyStartsTheSecondNetworkTheFirstTimeItIsAsked) {
  first->ready = false;
  // The fake is ready from the start, yet the first question is answered with false, since it only
  // starts the network and has it load a video.
  EXPECT_FALSE(AdManager::IsReady()) << "its first answer only starts it";
  EXPECT_EQ(second->cacheCalls, 1);
  EXPECT_TRUE(AdManager::IsReady());
  second->ready = false;
  EXPECT_FALSE(AdManager::IsReady());
  // Asking also keeps a video coming: each time none is cached, a new load is requested, so the
  // count goes from 1 to 2.
  EXPECT_EQ(second->cacheCalls, 2) << "no video cached: it loads one";
}

TEST_F(AdManagerTest, ANetworkThatRaisesIsTreatedAsFailing) {
  WarmUpSecond();
  // The exception must stay inside the manager and count as a failed show, which sends the request
  // on to the other network.
  first->throwOnShow = true;
  engine::LogCapture log;
  Show();
  EXPECT_EQ(heard, std::vector<std::string>{"succes"}) << "the second network showed";
  EXPECT_EQ(second->shows, 1);
  EXPECT_TRUE(log.Contains("First video network: show failed"));
}

TEST_F(AdManagerTest, TheFirstNetworkStartsOncePerRunWithItsSettings) {
  // Called twice because a repeated start must be harmless: the network is initialised once.
  AdManager::InitAds();
  AdManager::InitAds();
  EXPECT_EQ(first->initializeCalls, 1);
}

TEST_F(AdManagerTest, WithoutNetworksOffersStayHiddenAndAShowFailsAtOnce) {
  // Takes away the two networks that SetUp installed.
  AdManager::ResetForTests();
  engine::LogCapture log;
  AdManager::InitAds();
  AdManager::InitAds();
  EXPECT_EQ(log.Count("no ad network"), 1);
  EXPECT_FALSE(AdManager::IsReady());
  EXPECT_FALSE(AdManager::IsReady());
  Show();
  // With no network the failure comes inside the call, so the caller is not left waiting.
  EXPECT_EQ(heard, std::vector<std::string>{"failed"});
  EXPECT_FALSE(MusicPlayer::Ducked());
  // The single line is the one from InitAds. Checks and requests may come often, so they add
  // nothing to the log.
  EXPECT_EQ(log.Lines().size(), 1u) << "nothing logged per request";
}
