// The slow-motion burst: rationed by the stored count, a tenth for about a second, then a climb
// of 0.02 a physics step back to full speed.
#include "engine/core/Random.h"
#include "level/flow/NeighbourState.h"
#include "level/flow/SlowMoving.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

// Play starts with the mower stuck at a tree, then the tests call Activate on a SlowMoving added
// by hand and watch the time scale and the stored count. A missing or zero count lets a call
// burst, while a higher one is only lowered. Run passes real seconds, Steps passes physics steps,
// and boostTime is set during the climb.
const std::string kStuck = Lawn({"__....", "......"}, {".T....", "......"}, 0, 0);

class SlowMotion : public LevelPlayFixture {
 protected:
  void SetUp() override {
    LevelPlayFixture::SetUp();
    Open(kStuck);
    Command(Cmd::right);
    slow = engine::GameObject::Create("SlowMoving")->AddComponent<SlowMoving>();
  }
  void TearDown() override {
    // The hook is static and a failed ASSERT leaves a test early, so it is cleared here as well.
    NeighbourState::freezeTimeFreezeMode = nullptr;
    LevelPlayFixture::TearDown();
  }
  int Stored() { return store_.GetInt(SlowMoving::NUM_TO_SLOW_MO, -1); }
  SlowMoving* slow = nullptr;
};

TEST_F(SlowMotion, AFreshInstallBurstsAtOnceThenTheCountRationsTheNext) {
  for (uint64_t seed = 1; seed <= 4; ++seed) {
    engine::Random::Seed(seed);
    Fuel().setNumFuel(1);  // the climb runs only while the level is played
    store_.DeleteKey(SlowMoving::NUM_TO_SLOW_MO);
    slow->Activate();
    const int count = Stored();
    EXPECT_GE(count, 1);
    EXPECT_LE(count, 9);
    Run(3);  // the burst and its climb
    ASSERT_EQ(engine::Time::timeScale(), 1);
    // The next burst takes count more calls, then one.
    for (int i = 0; i < count; ++i) {
      slow->Activate();
      // Longer than the wait of up to 0.25 s, so a burst begun by mistake would show. From a count
      // of 3 the calls leave 2, 1 and 0, and the fourth bursts.
      Run(0.3);
      EXPECT_EQ(engine::Time::timeScale(), 1) << "call " << i;
    }
    EXPECT_EQ(Stored(), 0);
    slow->Activate();
    Run(0.3);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
    Run(3);
  }
}

TEST_F(SlowMotion, ATenthForAboutASecondThenFortyFiveStepsBackAtTheRealPace) {
  store_.DeleteKey(SlowMoving::NUM_TO_SLOW_MO);
  slow->Activate();
  Run(0.19);
  EXPECT_EQ(engine::Time::timeScale(), 1);  // it waits 0.2 to 0.25 s first
  Run(0.1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.1f);
  EXPECT_NEAR(engine::Time::fixedDeltaTime(), 0.002f, 1e-6);
  ASSERT_TRUE(RunUntil([this] { return slow->boostTime; }, 1.1));
  int steps = 0;
  while (engine::Time::timeScale() < 1) {
    Steps(1);
    ++steps;
    ASSERT_LT(steps, 60);
  }
  // From 0.1 to 1 at 0.02 a step: 0.9 / 0.02 = 45.
  EXPECT_EQ(steps, 45);
  EXPECT_FALSE(slow->boostTime);
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

TEST_F(SlowMotion, TheFreezeModeNeitherBurstsNorCountsDownAndStopsAClimb) {
  store_.SetInt(SlowMoving::NUM_TO_SLOW_MO, 3);
  NeighbourState::freezeTimeFreezeMode = [] { return true; };
  slow->Activate();
  EXPECT_EQ(Stored(), 3);
  store_.SetInt(SlowMoving::NUM_TO_SLOW_MO, 0);
  slow->Activate();
  Run(2);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  NeighbourState::freezeTimeFreezeMode = nullptr;
  store_.SetInt(SlowMoving::NUM_TO_SLOW_MO, 0);
  slow->Activate();
  ASSERT_TRUE(RunUntil([this] { return slow->boostTime; }, 1.5));
  Steps(5);
  NeighbourState::freezeTimeFreezeMode = [] { return true; };
  // One step in the freeze mode ends the climb, and the scale stays where it had got to, roughly
  // 0.2 after five steps, instead of going on to 1.
  Steps(1);
  EXPECT_FALSE(slow->boostTime);
  const float held = engine::Time::timeScale();
  Steps(5);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), held);
  EXPECT_FALSE(SlowMoving::SlowMoActive());
}

}  // namespace
