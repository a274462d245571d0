// The blast area of explosions: live for 1.5 s, over after 4 s of game time, one callback per
// finished blast, nothing left behind by a blast cut short.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/weapons/Shockwave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "foundation/EventManager.h"
#include "foundation/SceneSetup.h"

namespace {

class ShockwaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateSceneEventManager();
    // Keeps the name of every dispatched event in order, so a test can check both that a shake was
    // sent and that none was.
    EventManager::SetDispatchObserver([this](const std::string& e) { events.push_back(e); });
    blast = engine::GameObject::Create("Blast");
    // Hidden before the wave is added, so that no blast starts during the set-up; each test starts
    // it by showing the object.
    blast->SetActive(false);
    engine::GameObject* fx = engine::GameObject::Create(Shockwave::FX_NAME, &blast->transform());
    trigger = blast->AddComponent<engine::SphereCollider>(1.5f);
    trigger->isTrigger = true;
    wave = blast->AddComponent<Shockwave>();
    wave->AddListenerComplete(Utils::Delegates::Callback([this] { ++completed; }));
    effect = fx;
  }
  void TearDown() override {
    // The observer holds a pointer to this fixture, so it must be gone before the fixture is.
    EventManager::SetDispatchObserver(nullptr);
    // The time scale is global; a test that stopped while paused would otherwise leave it at 0.
    engine::Time::setTimeScale(1);
  }
  // Runs until `seconds` of real time after the test began.
  void RunTo(double seconds) {
    while (engine::Time::realtimeSinceStartup() < seconds - 1e-9) world.Frame(0.02);
  }

  engine::World world;
  engine::GameObject* blast = nullptr;
  engine::GameObject* effect = nullptr;
  engine::SphereCollider* trigger = nullptr;
  Shockwave* wave = nullptr;
  int completed = 0;
  std::vector<std::string> events;
};

TEST_F(ShockwaveTest, LiveThenFadingThenDoneWithOneCallback) {
  // Set before the object is shown, because the shake is sent during SetActive itself: the next
  // check runs without a frame in between.
  wave->ShakeCamera = true;
  blast->SetActive(true);
  EXPECT_EQ(events, std::vector<std::string>{"cameraShakeBossMongrass"});
  struct Row {
    double at;
    bool live, shown, active;
    int completed;
  };
  // The rows lie 0.04 s, two frames, either side of 1.5 s and 4 s. The last one, at 9 s, shows
  // that the callback does not come again. Times must rise, since RunTo only goes forward.
  for (const Row& r : {Row{1.46, true, true, true, 0}, Row{1.54, false, true, true, 0}, Row{3.96, false, true, true, 0},
                       Row{4.04, false, false, false, 1}, Row{9.0, false, false, false, 1}}) {
    RunTo(r.at);
    EXPECT_EQ(trigger->enabled(), r.live) << r.at;
    EXPECT_EQ(effect->activeSelf(), r.shown) << r.at;
    EXPECT_EQ(wave->activeShockwave, r.active) << r.at;
    EXPECT_EQ(completed, r.completed) << r.at;
  }
  EXPECT_TRUE(blast->activeSelf());  // the object stays; its owner decides
}

TEST_F(ShockwaveTest, ShowingAShownBlastStartsNothingAndNoShakeUnlessAsked) {
  blast->SetActive(true);
  RunTo(1.0);
  blast->SetActive(true);
  RunTo(4.5);
  // The blast shown at 0 ends at 4 s; one restarted by the second call at 1 s would end at 5 s and
  // still be unfinished here.
  EXPECT_EQ(completed, 1);
  RunTo(6.0);
  // A second blast begun at 1 s would have raised this to 2 by now.
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(events.empty());
}

TEST_F(ShockwaveTest, HidingCutsTheBlastShortAndTheNextShowingRunsInFull) {
  blast->SetActive(true);
  RunTo(1.0);
  blast->SetActive(false);
  RunTo(6.0);
  EXPECT_EQ(completed, 0);
  blast->SetActive(true);
  // Shown again at 6 s, the blast is live until 7.5 s and over at 10 s. Had the first second been
  // carried over, these would be 6.5 s and 9 s.
  RunTo(7.46);
  EXPECT_TRUE(trigger->enabled());
  RunTo(9.96);
  EXPECT_EQ(completed, 0);
  RunTo(10.04);
  EXPECT_EQ(completed, 1);
}

TEST_F(ShockwaveTest, APauseStretchesTheBlastInRealTime) {
  blast->SetActive(true);
  RunTo(1.0);
  engine::Time::setTimeScale(0);
  RunTo(3.0);
  // Three real seconds have passed but only one of game time, so the 1.5 s are not used up.
  EXPECT_TRUE(trigger->enabled());
  engine::Time::setTimeScale(1);
  // The pause took 2 s, which moves the end from 4 s to 6 s of real time.
  RunTo(5.96);
  EXPECT_EQ(completed, 0);
  RunTo(6.04);
  EXPECT_EQ(completed, 1);
}

}  // namespace
