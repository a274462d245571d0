// The out-of-fuel and level-failed screens: their order in game or real time, the continue
// offer and its video, and the endless run's score window.
#include <cmath>
#include <map>
#include <memory>

#include "engine/widgets/Text.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "level/layout/LevelDynamic.h"
#include "services/achievements/AchievementsData.h"
#include "services/ads/AdManager.h"
#include "services/fakes/FakeFirstVideoNetwork.h"
#include "ui/KeptWindows.h"
#include "ui/levelend/GameOverGUI.h"
#include "ui/levelend/LevelEndFixture.h"
#include "ui/levelend/LevelEndScreens.h"
#include "ui/levelend/OutOfEnergyGUI.h"
#include "ui/levelend/WindowGreatScore.h"

namespace {

// Both screens go through one path: build, dispatch the end event, then sample which parts are
// visible. A part's time can be taken on the game clock or the real one, since the out-of-fuel
// reveal is checked in game time and the lost level's in real time.
class OutOfFuelTest : public LevelEndFixture {
 protected:
  // Game (or real) seconds at which each part first shows.
  std::map<std::string, double> Watch(const std::string& screen, const std::vector<std::string>& parts, double seconds,
                                      bool realTime = false) {
    // Parts that stay hidden get no entry, so the size of the result also tells whether something
    // showed that shouldn't have.
    std::map<std::string, double> at;
    const double start = realTime ? engine::Time::realtimeSinceStartup() : engine::Time::time();
    for (;;) {
      // The clock is read before the frame, so a part already visible at the call is noted at 0.
      // While paused, realTime must be true, or the time would stand still and the loop would not
      // end.
      const double t = (realTime ? engine::Time::realtimeSinceStartup() : engine::Time::time()) - start;
      if (t >= seconds) break;
      for (const std::string& p : parts)
        if (!at.count(p) && Shown(screen + "/Panel/" + p)) at[p] = t;
      Frame(0.01);
    }
    return at;
  }
};

}  // namespace

TEST_F(OutOfFuelTest, CaptionThenOfferThenEachButtonInGameTime) {
  struct Case {
    const char* what;
    bool video;
    std::map<std::string, double> at;
  };
  // The buttons follow one another by 0.1 s. An offer takes the first button's place at 0.25 s and
  // moves the three buttons back by one step, so Replay goes from 0.25 to 0.35 s.
  const Case cases[] = {
      {"no video ready: caption and first button together",
       false,
       {{"Caption", 0.25}, {"Buttons/Replay", 0.25}, {"Buttons/Levels", 0.35}, {"Buttons/Home", 0.45}}},
      {"a video ready: the offer first",
       true,
       {{"Caption", 0.25},
        {"ContinueOffer", 0.25},
        {"Buttons/Replay", 0.35},
        {"Buttons/Levels", 0.45},
        {"Buttons/Home", 0.55}}},
  };
  std::vector<float> gaps;  // from the level's name down to the ways out, per case
  for (const Case& c : cases) {
    // Any network is dropped first, and a ready one is plugged in before the build, so the two
    // cases differ in the video alone.
    AdManager::ResetForTests();
    if (c.video) ReadyVideo();
    Build();
    EventManager::DispatchEvent(GameEvents::OUT_OF_FUEL);
    EXPECT_TRUE(OutOfEnergyGUI::IsEnabled());
    std::vector<std::string> parts{"Caption", "ContinueOffer", "Buttons/Replay", "Buttons/Levels", "Buttons/Home"};
    const auto at = Watch("OutOfEnergyGUI", parts, 1.0);
    // The offer is watched in both cases. If it showed without a video there would be five entries
    // instead of four.
    EXPECT_EQ(at.size(), c.at.size()) << c.what;
    for (const auto& [part, t] : c.at) {
      ASSERT_TRUE(at.count(part)) << c.what << ": " << part;
      EXPECT_NEAR(at.at(part), t, 0.015) << c.what << ": " << part;
    }
    EXPECT_TRUE(engine::UIProbe::Find("OutOfEnergyGUI/Panel/Buttons/Replay")->GetComponent<ItemGUI>()->selected());
    // The absolute distance is taken, so the check doesn't depend on which way y grows.
    gaps.push_back(std::abs(engine::UIProbe::Center(engine::UIProbe::Find("OutOfEnergyGUI/Panel/LevelName")).y -
                            engine::UIProbe::Center(engine::UIProbe::Find("OutOfEnergyGUI/Panel/Buttons")).y));
    engine::GameObject::Destroy(gui->gameObject());
    Frame();
  }
  // Without the offer the panel closes up over its room: no empty middle.
  EXPECT_GT(gaps[1] - gaps[0], 60.0f);
}

TEST_F(OutOfFuelTest, TheMenuWaitsUntilEverythingShows) {
  Build();
  EventManager::DispatchEvent(GameEvents::OUT_OF_FUEL);
  // At 0.3 s the caption and Replay are up, but Levels comes at 0.35 s and Home at 0.45 s, so the
  // command lands in the middle of the reveal.
  Run(0.3);
  Command(Cmd::right);
  // By 0.8 s the reveal is over, and a command that had merely been delayed would have moved the
  // selection.
  Run(0.5);
  EXPECT_TRUE(engine::UIProbe::Find("OutOfEnergyGUI/Panel/Buttons/Replay")->GetComponent<ItemGUI>()->selected())
      << "a command during the reveal moved nothing";
  Command(Cmd::right);
  EXPECT_TRUE(engine::UIProbe::Find("OutOfEnergyGUI/Panel/Buttons/Levels")->GetComponent<ItemGUI>()->selected());
}

TEST_F(OutOfFuelTest, TheContinueVideoEndsTheScreenAndASkipCountsAsWatched) {
  // The listener is added once for both rounds, so the count runs on: 1 after the finished video,
  // 2 after the skipped one.
  Listen(GameEvents::CONTINIOUS_GAME);
  int continues = 0;
  for (FakeOutcome outcome : {FakeOutcome::finished, FakeOutcome::skipped}) {
    AdManager::ResetForTests();
    auto net = ReadyVideo();
    net->outcome = outcome;
    Build();
    EventManager::DispatchEvent(GameEvents::OUT_OF_FUEL);
    // The whole reveal ends at 0.55 s with an offer, so the click comes on a finished screen.
    Run(1.0);
    ASSERT_TRUE(engine::UIProbe::Click("OutOfEnergyGUI/Panel/ContinueOffer/Continue"));
    Run(0.1);
    EXPECT_EQ(Dispatched(GameEvents::CONTINIOUS_GAME), ++continues);
    EXPECT_FALSE(OutOfEnergyGUI::IsEnabled());
    EXPECT_TRUE(AchievementsGame::AchievementsData::GetCurrentNumAction("VOLATILE") > 0);
    engine::GameObject::Destroy(gui->gameObject());
    Frame();
  }
}

TEST_F(OutOfFuelTest, AFailedVideoOnlyHidesTheOffer) {
  auto net = ReadyVideo();
  // The manager shares this same object, so an outcome set after it was plugged in still applies
  // to the next video.
  net->outcome = FakeOutcome::failed;
  Build();
  Listen(GameEvents::CONTINIOUS_GAME);
  EventManager::DispatchEvent(GameEvents::OUT_OF_FUEL);
  Run(1.0);
  ASSERT_TRUE(engine::UIProbe::Click("OutOfEnergyGUI/Panel/ContinueOffer/Continue"));
  Run(0.1);
  EXPECT_EQ(Dispatched(GameEvents::CONTINIOUS_GAME), 0);
  EXPECT_FALSE(Shown("OutOfEnergyGUI/Panel/ContinueOffer"));
  // The player can still leave or replay: the failure takes away the offer but keeps the screen
  // open.
  EXPECT_TRUE(Shown("OutOfEnergyGUI/Panel/Buttons/Replay"));
}

TEST_F(OutOfFuelTest, ALostLevelRevealsInRealTimeEvenWhilePaused) {
  Build();
  engine::Time::setTimeScale(0);
  EventManager::DispatchEvent(GameEvents::LEVEL_FAILED);
  // The last argument picks the real clock, the one that still moves with the time scale at 0.
  const auto at = Watch("LevelFiledGUI", {"Caption", "Buttons/Replay", "Buttons/Levels", "Buttons/Home"}, 1.0, true);
  // The first button comes one step after the caption here, while on the out-of-fuel screen
  // without an offer the two show together.
  const std::pair<const char*, double> expected[] = {
      {"Caption", 0.25}, {"Buttons/Replay", 0.35}, {"Buttons/Levels", 0.45}, {"Buttons/Home", 0.55}};
  for (const auto& [part, t] : expected) {
    ASSERT_TRUE(at.count(part)) << part;
    EXPECT_NEAR(at.at(part), t, 0.015) << part;
  }
}

TEST_F(OutOfFuelTest, AGreatEndlessRunIsPraisedFirst) {
  // Below 500 there is no phrase. The values that follow fit 166 plus the number of whole 500s in
  // the score: 1200 holds two and gives 168, 4999 holds nine and gives 175. 9000 holds eighteen
  // but stays at 176.
  EXPECT_EQ(WindowGreatScore::PraisePhrase(499), 0);
  EXPECT_EQ(WindowGreatScore::PraisePhrase(500), 167);
  EXPECT_EQ(WindowGreatScore::PraisePhrase(1200), 168);
  EXPECT_EQ(WindowGreatScore::PraisePhrase(4999), 175);
  EXPECT_EQ(WindowGreatScore::PraisePhrase(9000), 176);
  AtLevel(0, "Dynamical");
  // A run of 1200: its counter takes the last tile cut (it has no lawn of its own here).
  engine::GameObject::Create("LevelDynamic")->AddComponent<LevelDynamic>();
  // The component must exist before the event, as it is what counts the tile: 1199 + 1 = 1200.
  LevelDynamic::NumGrass = 1199;
  EventManager::DispatchEvent(LevelDynamic::ADD_GRASS);
  ASSERT_EQ(LevelDynamic::CurrentResult(), 1200);
  Build();
  EventManager::DispatchEvent(GameEvents::LEVEL_FAILED);
  ASSERT_TRUE(Shown("WindowGreatScore"));
  EXPECT_EQ(engine::UIProbe::Find("WindowGreatScore/Panel/Score")->GetComponent<engine::Text>()->text(), "1200");
  // The text of phrase 168, the one picked for 1200 above.
  EXPECT_EQ(engine::UIProbe::Find("WindowGreatScore/Panel/Praise")->GetComponent<engine::Text>()->text(), "GOOD JOB!");
  // The lost-level screen holds back until the score window is closed.
  EXPECT_FALSE(Shown("LevelFiledGUI"));
  Command(Cmd::close);
  EXPECT_FALSE(Shown("WindowGreatScore"));
  Run(1.0);
  EXPECT_TRUE(Shown("LevelFiledGUI/Panel/DynamicalResult")) << "the endless result in place of the level";
  EXPECT_EQ(engine::UIProbe::Find("LevelFiledGUI/Panel/DynamicalResult/Result")->GetComponent<engine::Text>()->text(),
            "1200");
}
