// The animation stand-in: states started by triggers, events at set times in game time, clip
// lengths and keyed transforms. No GL needed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"

using namespace engine;

namespace {

struct Fired {
  std::string name;
  float at;  // game seconds
};

class AnimatorTest : public ::testing::Test {
 protected:
  // A jumping monster: "Idle" loops; trigger "Jump" plays a 1 s jump that fires "Shot" at 0.4 s
  // and "completeJump" at its end, then returns to "Idle".
  void SetUp() override {
    object = GameObject::Create("Boxer");
    anim = object->AddComponent<Animator>();
    anim->AddState("Idle", 2.f, true);
    anim->AddState("Jump", 1.f, false, "Idle");
    anim->AddTransition("", "Jump", "Jump");
    anim->AddEvent("Jump", 0.4f, "Shot");
    anim->AddEvent("Jump", 1.f, "completeJump");
    // Each handler captures the pointer by value. It points at a string literal, so it stays valid
    // long after this loop and its list are gone.
    for (const char* name : {"Shot", "completeJump"})
      anim->SetEventHandler(name, [this, name] { fired.push_back({name, Time::time()}); });
  }

  // Runs the world in steps of 0.1 s by default. The step matters because a trigger is acted on by
  // a frame, not at the moment it is set.
  void Run(double seconds, double step = 0.1) { world.RunFor(seconds, step); }

  World world;
  GameObject* object = nullptr;
  Animator* anim = nullptr;
  std::vector<Fired> fired;
};

}  // namespace

TEST_F(AnimatorTest, TriggerPlaysTheClipAndFiresItsEventsAtTheirTimes) {
  Run(0.3);
  EXPECT_EQ(anim->currentState(), "Idle");
  anim->SetTrigger("Jump");
  Run(0.3);  // the jump starts with the next frame: 0.4 .. 0.6 s of game time
  EXPECT_EQ(anim->currentState(), "Jump");
  // The jump is 0.3 s in at this point, still short of the shot at 0.4 s.
  EXPECT_TRUE(fired.empty());
  // Game time reaches 1.5 s, past both events: the jump began at 0.3 s, so they fall at 0.3 + 0.4
  // = 0.7 s and 0.3 + 1 = 1.3 s.
  Run(0.9);
  ASSERT_EQ(fired.size(), 2u);
  EXPECT_EQ(fired[0].name, "Shot");
  EXPECT_NEAR(fired[0].at, 0.7f, 1e-4) << "0.4 s into the jump that began with the frame ending at 0.3 s";
  EXPECT_EQ(fired[1].name, "completeJump");
  EXPECT_NEAR(fired[1].at, 1.3f, 1e-4);
  EXPECT_EQ(anim->currentState(), "Idle") << "back to idle after the one-shot";
  EXPECT_FALSE(anim->IsTriggerSet("Jump")) << "the transition used the trigger";
}

TEST_F(AnimatorTest, EventsRunInGameTime) {
  anim->SetTrigger("Jump");
  // With a scale of 0 the five seconds below add nothing to game time, so the pending jump gets
  // nowhere.
  Time::setTimeScale(0);
  Run(5);
  EXPECT_TRUE(fired.empty()) << "paused";
  Time::setTimeScale(0.5f);
  Run(0.7);  // 0.35 s of game time
  EXPECT_TRUE(fired.empty());
  // Another 0.1 s of game time brings the jump from 0.35 s to 0.45 s, across the shot at 0.4 s.
  Run(0.2);
  ASSERT_EQ(fired.size(), 1u);
  EXPECT_EQ(fired[0].name, "Shot");
}

TEST_F(AnimatorTest, ReportsClipAndStateLengths) {
  EXPECT_FLOAT_EQ(anim->GetClipLength("Jump"), 1.f);
  // An unknown clip name reports a length of 0 rather than failing.
  EXPECT_FLOAT_EQ(anim->GetClipLength("Missing"), 0.f);
  // The lengths come in the order the states were added: "Idle", then "Jump".
  EXPECT_EQ(anim->clipLengths(), (std::vector<float>{2.f, 1.f}));
  anim->Play("Jump");
  EXPECT_FLOAT_EQ(anim->currentStateLength(), 1.f);
  anim->speed = 2;
  EXPECT_FLOAT_EQ(anim->currentStateLength(), 0.5f) << "a faster animator plays the state in less time";
}

TEST_F(AnimatorTest, EnablingAgainStartsOverFromTheDefaultState) {
  anim->SetTrigger("Jump");
  Run(0.2);
  ASSERT_EQ(anim->currentState(), "Jump");
  anim->setEnabled(false);
  // This trigger is set while the animator is off. Enabling must drop it, or the jump would start
  // again on the next frame.
  anim->SetTrigger("Jump");
  Run(0.5);
  EXPECT_TRUE(fired.empty()) << "a disabled animator stands still";
  anim->setEnabled(true);
  // Checked without running a frame in between, so enabling itself does the reset.
  EXPECT_EQ(anim->currentState(), "Idle");
  EXPECT_FLOAT_EQ(anim->currentTime(), 0.f);
  EXPECT_FALSE(anim->IsTriggerSet("Jump"));
}

TEST_F(AnimatorTest, ReplayRestartsTheCurrentStateAndALoopFiresEveryRound) {
  anim->AddEvent("Idle", 0.5f, "Shot");
  Run(4.5);  // rounds of 2 s: 0.5, 2.5, 4.5
  EXPECT_EQ(fired.size(), 3u);
  fired.clear();
  // Goes from 4.5 s to 24.5 s, giving shots at 6.5, 8.5 and so on up to 24.5: ten of them. The one
  // at 4.5 s has already fired and must not count twice.
  anim->Advance(20);  // one big step still fires once per round
  EXPECT_EQ(fired.size(), 10u);

  // Starts past the shot at 0.4 s. Had Replay kept this position, the 0.45 s advance would end at
  // 0.95 s and fire nothing.
  anim->Play("Jump", 0.5f);
  fired.clear();
  anim->Replay();
  anim->Advance(0.45f);
  ASSERT_EQ(fired.size(), 1u) << "from the start again, so the shot at 0.4 s comes once more";
  EXPECT_EQ(fired[0].name, "Shot");
}

TEST_F(AnimatorTest, AHandlerThatChangesStateEndsTheOldClipsEvents) {
  // Replaces the fixture's handler with one that leaves the jump from inside its own event.
  anim->SetEventHandler("Shot", [this] {
    fired.push_back({"Shot", 0});
    anim->Play("Idle");
  });
  anim->Play("Jump");
  // One step long enough to cross both events of the jump, 0.4 s and 1 s. The handler changes the
  // state at the first, so the rest of the step must not go on through the old clip's events.
  anim->Advance(1.5f);
  ASSERT_EQ(fired.size(), 1u) << "completeJump belongs to the jump that was left";
  EXPECT_EQ(anim->currentState(), "Idle");
}

TEST_F(AnimatorTest, AnEventWithoutHandlerIsReportedOnce) {
  LogCapture log;
  anim->AddEvent("Jump", 0.2f, "CompleteAnimation");
  anim->Play("Jump");
  // Each half-second play passes the unhandled event at 0.2 s and the shot at 0.4 s, but not the
  // end at 1 s. Two plays therefore give two shots, yet a single log line.
  anim->Advance(0.5f);
  anim->Play("Jump");
  anim->Advance(0.5f);
  EXPECT_EQ(log.Count("Animation event CompleteAnimation has no handler on Boxer"), 1);
  EXPECT_EQ(fired.size(), 2u) << "the other events still ran";
}

TEST_F(AnimatorTest, KeysMoveTurnAndScaleObjectsLinearly) {
  GameObject* lid = GameObject::Create("Lid", &object->transform());
  AnimationClip open;
  open.name = "Open";
  open.length = 2;
  TransformTrack body;  // the animator's own object
  body.position = {{0, {0, 0, 0}}, {2, {4, 0, 0}}};
  TransformTrack child;
  // Tracks find their object by its name below the animator's object, so this must match the child
  // created above.
  child.path = "Lid";
  child.rotation = {{0, {0, 0, 0}}, {1, {0, 90, 0}}};
  child.scale = {{0, {1, 1, 1}}, {2, {3, 1, 1}}};
  open.tracks = {body, child};
  anim->AddClip(open);
  anim->AddState(AnimatorState{"Open", "Open", "", 1, ""});
  anim->Play("Open");
  // A quarter of the way from 0 to 4 gives x = 1, half of the one-second turn gives 45 degrees,
  // and a quarter of the way from 1 to 3 gives a scale of 1.5.
  anim->Advance(0.5f);
  EXPECT_NEAR(object->transform().localPosition().x, 1.f, 1e-5);
  EXPECT_NEAR(lid->transform().localEulerAngles().y, 45.f, 1e-3);
  EXPECT_NEAR(lid->transform().localScale().x, 1.5f, 1e-5);
  // Runs past the clip's end at 2 s. The turn has no key after 1 s, so it too must stay at its
  // last value.
  anim->Advance(5);
  EXPECT_NEAR(object->transform().localPosition().x, 4.f, 1e-5) << "holds the last key";
  EXPECT_NEAR(lid->transform().localEulerAngles().y, 90.f, 1e-3);
}
