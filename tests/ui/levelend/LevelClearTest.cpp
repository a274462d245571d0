// The level-clear screen's reveal on the game clock, the coins it counts, and the chain of
// windows that follows it.
#include <map>
#include <memory>

#include "engine/widgets/Text.h"
#include "engine/widgets/UIProbe.h"
#include "foundation/Balance.h"
#include "foundation/BonusRewardData.h"
#include "foundation/EventManager.h"
#include "foundation/FuelData.h"
#include "foundation/GameEvents.h"
#include "foundation/PowerupsData.h"
#include "foundation/StartsData.h"
#include "level/LevelTestAccess.h"
#include "services/ads/AdManager.h"
#include "services/fakes/FakeFirstVideoNetwork.h"
#include "ui/KeptWindows.h"
#include "ui/framework/Star.h"
#include "ui/framework/WindowMessage.h"
#include "ui/levelend/GameOverGUI.h"
#include "ui/levelend/ItemsShowedByTime.h"
#include "ui/levelend/LevelClearGUI.h"
#include "ui/levelend/LevelEndFixture.h"
#include "ui/levelend/LevelEndScreens.h"
#include "ui/ranks/WindowNewRank.h"
#include "ui/ranks/WindowNewSkill.h"

namespace {

// Show is called with made-up results, then the game clock is stepped while the parts that appear
// are noted with their times. The chain tests below start from the level-clear event instead.
class LevelClearTest : public LevelEndFixture {
 protected:
  // This hides the base Build rather than overriding it. The base part must run first, because it
  // sets the gui that clear is read from.
  void Build() {
    LevelEndFixture::Build();
    clear = gui->levelClear;
  }
  std::string Text(const char* node) {
    engine::GameObject* g = engine::UIProbe::Find(node);
    auto* t = g ? g->GetComponentInChildren<engine::Text>() : nullptr;
    // A missing node or label reads as an empty text, so a comparison with a real text fails
    // without a null access.
    return t ? t->text() : "";
  }
  // Game seconds from now at which each watched part first shows.
  std::map<std::string, double> Reveal(double seconds) {
    // A part that doesn't show gets no entry, so callers check count before they read a time with
    // at.
    std::map<std::string, double> at;
    const double start = engine::Time::time();
    const char* parts[] = {"LevelClearGUI/Panel/NewRecord", "LevelClearGUI/Panel/CoinsInfo",
                           "LevelClearGUI/Panel/FirstReward", "LevelClearGUI/Panel/AdCoins",
                           "LevelClearGUI/Panel/Buttons"};
    // Game time must be running here: with a time scale of 0 the elapsed time would stay put and
    // the loop would not end.
    while (engine::Time::time() - start < seconds) {
      // The frame comes before the sample, so a part is noted up to one step of 0.01 s after its
      // true time.
      Frame(0.01);
      const double t = engine::Time::time() - start;
      for (const char* p : parts)
        if (!at.count(p) && Shown(p)) at[p] = t;
      for (int i = 0; i < 3; ++i) {
        const std::string name = "Star" + std::to_string(i + 1);
        if (!at.count(name) && clear->stars[i]->enabledGO->activeSelf()) at[name] = t;
      }
      // One text is stored per frame, repeats included, and a second call adds to the same list.
      coinTexts.push_back(clear->labelNumCoins->text());
    }
    return at;
  }
  LevelClearGUI* clear = nullptr;
  std::vector<std::string> coinTexts;
};

}  // namespace

TEST_F(LevelClearTest, TheRevealFollowsTheGameClock) {
  AtLevel(7);
  ReadyVideo();
  Build();
  Balance::SetNumCoins(100);  // paid already: 3 x 5 and the first-clear 25 on top of 60
  clear->Show(7, 83, 83, true, false, false, false, 3, 60, true, false);
  EXPECT_EQ(clear->totalCoins(), 60);
  EXPECT_EQ(Text("LevelClearGUI/Panel/LevelLabel"), "LEVEL 7");
  // 83 seconds are 1 minute and 23 seconds.
  EXPECT_EQ(Text("LevelClearGUI/Panel/LevelTime/TimeLabel"), "01:23");
  const std::map<std::string, double> at = Reveal(7.0);
  // Times leave out the show itself: Star1 at 2.25 is expected at 2.65 on the measured clock.
  const std::pair<const char*, double> expected[] = {
      {"LevelClearGUI/Panel/NewRecord", 0.5},
      {"LevelClearGUI/Panel/CoinsInfo", 1.0},
      {"Star1", 2.25},
      {"Star2", 2.75},
      {"Star3", 3.25},
      {"LevelClearGUI/Panel/FirstReward", 4.25},
      {"LevelClearGUI/Panel/AdCoins", 5.5},
      {"LevelClearGUI/Panel/Buttons", 5.75},
  };
  // From the end of the 0.4 s show.
  for (const auto& [part, t] : expected) {
    ASSERT_TRUE(at.count(part)) << part << " never showed";
    // The tolerance of 0.015 s leaves room for one 0.01 s frame of lateness, but not for two.
    EXPECT_NEAR(at.at(part), t + 0.4, 0.015) << part;
  }
  // Each star counts its 5 coins up in five steps of 0.05 s.
  std::vector<std::string> distinct;
  // Runs of the same text shrink to one entry. A number that was skipped, or that came back later,
  // would still make the list differ from +0 to +15.
  for (const std::string& s : coinTexts)
    if (!s.empty() && (distinct.empty() || distinct.back() != s)) distinct.push_back(s);
  EXPECT_EQ(distinct, (std::vector<std::string>{"+0", "+1", "+2", "+3", "+4", "+5", "+6", "+7", "+8", "+9", "+10",
                                                "+11", "+12", "+13", "+14", "+15"}));
  EXPECT_EQ(Text("LevelClearGUI/Panel/FirstReward"), "+25");
  EXPECT_EQ(Text("LevelClearGUI/Panel/Balance"), "100");
  // The offer repeats 3 x 5 for the stars and 25 for the first clear, which makes 40. The 60 held
  // before is not part of it.
  EXPECT_EQ(Text("LevelClearGUI/Panel/AdCoins/Reward"), "+40") << "the offer pays the reward again";
}

TEST_F(LevelClearTest, WithoutARecordTheCoinsComeFirstAndPausingHoldsTheReveal) {
  AtLevel(2);
  Build();
  clear->Show(2, 40, 30, false, false, false, false, 2, 0, false, false);
  // Just past the 0.4 s show: with no record to reveal, the coins come up as soon as the show
  // ends.
  Run(0.41);
  EXPECT_TRUE(Shown("LevelClearGUI/Panel/CoinsInfo"));
  engine::Time::setTimeScale(0);
  // Frames go on for 5 s but the game clock stands still, so a reveal timed in real time would
  // have reached its first star by now.
  Run(5);
  EXPECT_FALSE(clear->stars[0]->enabledGO->activeSelf()) << "the reveal waits in game time";
  // The scale goes back to 1 before Reveal, which needs moving game time to finish.
  engine::Time::setTimeScale(1);
  const std::map<std::string, double> at = Reveal(4);
  // Counted from the show's start the star is due at 0.4 + 0.5 + 0.25 + 0.5 = 1.65 s. 0.41 s had
  // run before the pause, which leaves 1.24 s.
  EXPECT_NEAR(at.at("Star1"), 1.24, 0.02) << "0.5 s, then 0.25 s and 0.5 s, after the show";
  EXPECT_FALSE(at.count("Star3")) << "two stars";
  EXPECT_FALSE(at.count("LevelClearGUI/Panel/NewRecord"));
  EXPECT_FALSE(at.count("LevelClearGUI/Panel/FirstReward"));
  EXPECT_FALSE(Shown("LevelClearGUI/Panel/AdCoins")) << "no offer on the first four levels";
  EXPECT_FALSE(clear->stars[2]->enabledGO->activeSelf());
}

TEST_F(LevelClearTest, StarsEarnedBeforeShowTheirOwnLookUntilEarnedAgain) {
  AtLevel(3);
  // Two stars are set as the earlier result before the screen is built, and Show then reports one.
  LevelTestAccess::SetOldProgress(2, 2, 0);
  Build();
  clear->Show(3, 40, 30, false, false, false, false, 1, 0, false, false);
  auto looks = [this] {
    std::string s;
    // One letter per star: E when its earned look is on, b when only the look of an earlier star
    // is on, a dot for neither. The earned look is tested first and wins if both are on.
    for (Star* st : clear->stars) s += st->enabledGO->activeSelf() ? 'E' : st->unlockedGO->activeSelf() ? 'b' : '.';
    return s;
  };
  EXPECT_EQ(looks(), "bb.");
  // The first star is due at about 1.65 s and a second would follow 0.5 s later, so 3.5 s is long
  // enough to catch a star lit by mistake.
  Run(3.5);
  EXPECT_EQ(looks(), "Eb.") << "one star this time; the other earned before keeps its look";
}

TEST_F(LevelClearTest, TheButtonsWaitForTheRevealAndNextIsSelected) {
  AtLevel(1);
  Build();
  clear->Show(1, 40, 30, false, false, false, false, 3, 0, false, false);
  // Even the longest reveal above, with its record, first reward and offer, has its buttons by
  // 5.75 + 0.4 = 6.15 s.
  Run(6.5);
  ASSERT_TRUE(Shown("LevelClearGUI/Panel/Buttons/Next"));
  EXPECT_TRUE(engine::UIProbe::Find("LevelClearGUI/Panel/Buttons/Next")->GetComponent<ItemGUI>()->selected());
  for (const char* b : {"Home", "Levels", "Replay", "Next"})
    EXPECT_TRUE(engine::UIProbe::Find(("LevelClearGUI/Panel/Buttons/" + std::string(b)).c_str())
                    ->GetComponent<engine::Button>()
                    ->interactable())
        << b;
}

// The chain, link by link: which window is open after each close.
class ChainTest : public LevelClearTest {
 protected:
  // Names the window now open. The rank window is asked first, so it is the one reported if two
  // were open together.
  std::string Open() {
    if (WindowNewRank::Opened()) return "rank";
    if (Shown("WindowUnblockBattery")) return "battery";
    if (WindowNewSkill::Opened()) {
      static const char* names[] = {"energy", "bonusReward", "hp", "powerups"};
      // The enum value indexes the names, so their order must follow the order of the skill types.
      return names[static_cast<int>(WindowNewSkill::instance->typeSkill())];
    }
    return "none";
  }
  // Clears the current level with one star (there is no mower) and walks the chain.
  std::vector<std::string> Walk() {
    Build();
    EventManager::DispatchEvent(GameEvents::LEVEL_CLEAR);
    std::vector<std::string> seen;
    Run(7.0);  // the show, then the reveal
    // The bound keeps a window that won't close from looping forever. The longest chain expected
    // has five entries, and a walk cut short lacks its final none and so fails the comparison.
    for (int i = 0; i < 8; ++i) {
      seen.push_back(Open());
      if (seen.back() == "none") break;
      Command(Cmd::close);
      // The next link needs time to open after a close before it is read.
      Run(0.7);
    }
    return seen;
  }
};

TEST_F(ChainTest, TheWindowsFollowEachOtherInTheirOrder) {
  struct Case {
    int level;
    int fuel, bonus, powerups;  // stored skill levels before
    int starTotalBefore;
    std::vector<std::string> windows;
    bool review;  // the review request ends the chain
  };
  // A skill's window depends on its stored level as well as on the level cleared. Level 25 with
  // fuel already at 1 shows no energy window, while bonus and powerups, both at 0, get theirs.
  // Level 26 starts with higher skills and goes from the rank straight to the review request.
  const Case cases[] = {
      {57, 3, 1, 1, 0, {"rank", "energy", "bonusReward", "powerups", "none"}, true},
      {8, 0, 0, 0, 0, {"rank", "battery", "none"}, false},
      {14, 0, 0, 0, 0, {"rank", "energy", "none"}, false},
      {25, 1, 0, 0, 0, {"rank", "bonusReward", "powerups", "none"}, false},
      {26, 4, 1, 2, 0, {"rank", "none"}, true},
  };
  for (const Case& c : cases) {
    // The wipe comes before the skill levels are stored. Without it the stars, unlocks and review
    // flag of the last case would carry over.
    Data::StoredProgress::DeleteAll();
    store().SetInt(Data::FuelData::LEVEL_FUEL, c.fuel);
    store().SetInt(Data::BonusRewardData::LEVEL_BONUS_REWARD, c.bonus);
    store().SetInt(Powerups::PowerupsData::LEVEL_POWERUPS, c.powerups);
    AtLevel(c.level);
    // With no earlier stars the one star of this clear is a gain, which is what brings up the rank
    // window first.
    LevelTestAccess::SetOldProgress(0, 0, 0);
    EXPECT_EQ(Walk(), c.windows) << "level " << c.level;
    EXPECT_EQ(store().GetInt("WindowReviewOpen", 0), c.review ? 1 : 0) << "level " << c.level;
    engine::GameObject::Destroy(gui->gameObject());
    // The destroyed screens get a frame to go before the next case builds new ones.
    Frame();
  }
}

TEST_F(ChainTest, TheBatteryComesOnceAndEvenWithoutTheRankWindow) {
  // The rank window is kept between screens, so it is removed by hand to test the chain with that
  // link absent.
  engine::GameObject::Destroy(WindowNewRank::instance->gameObject());
  Frame();
  store().SetInt(Powerups::PowerupsData::LEVEL_POWERUPS, 0);
  AtLevel(8);
  LevelTestAccess::SetOldProgress(0, 0, 0);
  EXPECT_EQ(Walk(), (std::vector<std::string>{"battery", "none"})) << "no rank window: the chain goes on";
  EXPECT_EQ(store().GetInt("NormalBatteryUnlocked"), 1);
  engine::GameObject::Destroy(gui->gameObject());
  Frame();
  // The store is not wiped between the two walks, so the unlock saved by the first keeps the
  // battery window from opening again.
  EXPECT_EQ(Walk(), (std::vector<std::string>{"none"})) << "the battery window comes once";
}
