/*
 * Runs a World for set spans of real time and checks how far game time, fixed steps and coroutines
 * have come by then. Components count their steps or append to the shared g_log, whose order shows
 * which routine went on and when. Because that log outlives each World, the routine tests clear it
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {
struct StepCounter : Component {
  int steps = 0;
  float lastDt = 0;
  void FixedUpdate() override {
    ++steps;
    lastDt = Time::deltaTime();
  }
};
}  // namespace

// One real second holds 50 steps of 0.02 s. At scale 0.1 there are still 50, each 0.002 s of game
// time, adding up to 0.1; at scale 0 none run.
TEST(Time, PhysicsStepsEvery20msOfRealTimeWhateverTheScale) {
  struct Row {
    float scale;
    int steps;
    double gameSeconds;
  };
  for (const Row& r : {Row{1.0f, 50, 1.0}, Row{0.1f, 50, 0.1}, Row{0.0f, 0, 0.0}}) {
    // A new World for each row starts the clocks at zero, which the absolute times checked below
    // rely on.
    World w;
    auto* c = GameObject::Create("c")->AddComponent<StepCounter>();
    Time::setTimeScale(r.scale);
    w.RunFor(1.0);
    EXPECT_EQ(c->steps, r.steps) << r.scale;
    EXPECT_NEAR(Time::time(), r.gameSeconds, 1e-4) << r.scale;
    EXPECT_NEAR(Time::unscaledTime(), 1.0, 1e-6);
    if (r.steps) {
      EXPECT_NEAR(c->lastDt, 0.02 * r.scale, 1e-6);
    }
  }
}

namespace {
std::vector<std::string> g_log;

struct Waiter : Component {
  Routine Game() {
    co_await WaitForSeconds(1.0);
    g_log.push_back("game 1s");
  }
  Routine Real() {
    co_await WaitRealSeconds(1.0);
    g_log.push_back("real 1s");
  }
  Routine Forever() {
    // Has no end of its own, so it suits tests where something outside must stop it.
    for (;;) {
      co_await NextFrame();
      ++ticks;
    }
  }
  Routine StopsItself() {
    g_log.push_back("before");
    // The stop takes hold at the next co_await: the routine is not resumed from there, so "never"
    // stays out of the log.
    StopRoutine(self);
    co_await NextFrame();
    g_log.push_back("never");
  }
  Routine Nested() {
    RoutineHandle child = StartRoutine(Game());
    co_await child;
    g_log.push_back("after child");
  }
  int ticks = 0;
  RoutineHandle self;
};
}  // namespace

TEST(Routines, RealTimeWaitsEndWhilePausedAndGameWaitsDoNot) {
  g_log.clear();
  World w;
  auto* c = GameObject::Create("w")->AddComponent<Waiter>();
  Time::setTimeScale(0);
  c->StartRoutine(c->Game());
  c->StartRoutine(c->Real());
  w.RunFor(1.5);
  EXPECT_EQ(g_log, (std::vector<std::string>{"real 1s"}));
  Time::setTimeScale(1);
  // The paused 1.5 s added nothing to the game wait, so it needs a full second from here.
  w.RunFor(1.1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"real 1s", "game 1s"}));
}

TEST(Routines, DeactivationAndSelfStopEndThem) {
  g_log.clear();
  World w;
  auto* g = GameObject::Create("w");
  auto* c = g->AddComponent<Waiter>();
  RoutineHandle h = c->StartRoutine(c->Forever());
  w.RunFor(0.1);
  const int ticks = c->ticks;
  EXPECT_GT(ticks, 0);
  g->SetActive(false);
  EXPECT_FALSE(h.Running());
  // Deactivation ended the routine rather than pausing it, so reactivating the object leaves ticks
  // unchanged.
  g->SetActive(true);
  w.RunFor(0.1);
  EXPECT_EQ(c->ticks, ticks);
  c->self = RoutineHandle{h.id + 1};  // the id the next start gets
  c->StartRoutine(c->StopsItself());
  w.RunFor(0.1);
  EXPECT_EQ(g_log, (std::vector<std::string>{"before"}));
  EXPECT_EQ(w.RoutineCount(), 0u);
}

TEST(Routines, AwaitingAnotherRoutineAndRefusalWhenInactive) {
  g_log.clear();
  World w;
  auto* g = GameObject::Create("w");
  auto* c = g->AddComponent<Waiter>();
  c->StartRoutine(c->Nested());
  w.RunFor(1.2);
  EXPECT_EQ(g_log, (std::vector<std::string>{"game 1s", "after child"}));
  g->SetActive(false);
  EXPECT_FALSE(c->StartRoutine(c->Forever()));
}
