/*
 * Checks the component that moves, rotates and scales an object toward a target described by a
 * Hash table. The first physics step after a start sets the pace, later steps change the object,
 * and the arriving step calls the completion callback. The three kinds run side by side, while a
 * new move replaces a running move and drops its callback. A frame of 0.02 s is one physics step,
 * so arrival can be checked to the exact step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/KelvoTween.h"

using engine::GameObject;
using Kind = KelvoTween::TypeTween;

namespace {

struct Counter : engine::Component {
  int calls = 0;
  // Stays -1 until Done runs; the case table compares it, relative to the start, with the expected
  // arrival step.
  int stepAtCall = -1;
  void Done() {
    ++calls;
    stepAtCall = static_cast<int>(engine::Time::fixedStepCount());
  }
};

// An angle of -90 can be read back as 270 and -33 as 327; this turns them into -90 and -33, so
// that differences can be measured directly. Exactly 180 stays as it is.
glm::vec3 Wrap180(glm::vec3 e) {
  for (int i = 0; i < 3; ++i)
    if (e[i] > 180) e[i] -= 360;
  return e;
}

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class KelvoTweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    obj = GameObject::Create("mover");
    tween = obj->AddComponent<KelvoTween>();
    counter = obj->AddComponent<Counter>();
  }
  KelvoTween::CompleteAnimation done() { return KelvoTween::CompleteAnimation(counter, &Counter::Done); }
  // One physics step per frame of 0.02 s.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) world.Frame(0.02);
  }
  engine::World world;
  GameObject* obj = nullptr;
  KelvoTween* tween = nullptr;
  Counter* counter = nullptr;
};

}  // namespace

TEST_F(KelvoTweenTest, MotionsArriveAsTheirParametersSay) {
  struct Case {
    const char* name;
    Kind kind;
    std::function<void(GameObject&)> setup;
    std::function<KelvoTween::Hashtable()> prms;
    std::function<glm::vec3(const GameObject&)> read;
    int arriveStep;  // physics steps after the start at which the callback runs
    glm::vec3 final;
    float firstStep;  // distance covered by the first moving step; < 0 to skip
  };
  auto world = [](const GameObject& g) { return g.transform().position(); };
  auto local = [](const GameObject& g) { return g.transform().localPosition(); };
  auto euler = [](const GameObject& g) { return Wrap180(g.transform().eulerAngles()); };
  auto scale = [](const GameObject& g) { return g.transform().localScale(); };
  auto none = [](GameObject&) {};
  auto parented = [](GameObject& g) {
    auto* parent = GameObject::Create("parent");
    parent->transform().setPosition({10, 0, 0});
    // Passing false keeps the local position, so the child starts at world x 10. A world move to
    // 11 and a local move to 1 then both cover a distance of 1.
    g.transform().SetParent(&parent->transform(), false);
  };
  // Arrival steps follow from distance and pace. Speed 3 is 0.06 per step, and a distance of 1
  // takes 16 moving steps plus the pacing step: 17. With a time, the speed is distance / time:
  // 3.05 / 0.5 = 6.1, or 0.122 per step, so 25 moving steps and arrival at 26. A target already
  // reached calls back on the pacing step itself.
  const Case cases[] = {
      {"speed 3 over 1: 16 moving steps",
       Kind::Move,
       none,
       [] { return KelvoTween::Hash("x", 1.0f, "speed", 3.0f); },
       world,
       17,
       {1, 0, 0},
       0.06f},
      {"time gives the speed",
       Kind::Move,
       none,
       [] { return KelvoTween::Hash("x", 3.05f, "time", 0.5f); },
       world,
       26,
       {3.05f, 0, 0},
       0.122f},
      {"velocity when no speed",
       Kind::Move,
       none,
       [] { return KelvoTween::Hash("z", -1.0f, "speed", 0.0f, "velocity", 3.0f); },
       world,
       17,
       {0, 0, -1},
       0.06f},
      {"position wins over x",
       Kind::Move,
       none,
       [] { return KelvoTween::Hash("x", 5.0f, "position", glm::vec3(0, 1, 0), "speed", 3.0f); },
       world,
       17,
       {0, 1, 0},
       0.06f},
      {"nothing to pace: jumps at the second step",
       Kind::Move,
       none,
       [] { return KelvoTween::Hash("x", 4.0f); },
       world,
       2,
       {4, 0, 0},
       -1},
      {"negative speed arrives at once",
       Kind::Move,
       none,
       [] { return KelvoTween::Hash("x", 4.0f, "speed", -2.0f); },
       world,
       2,
       {4, 0, 0},
       -1},
      {"negative time arrives at once",
       Kind::Move,
       none,
       [] { return KelvoTween::Hash("x", 4.0f, "time", -1.0f); },
       world,
       2,
       {4, 0, 0},
       -1},
      {"already there: callback without moving",
       Kind::Move,
       none,
       [] { return KelvoTween::Hash("x", 0.0f, "time", 1.0f); },
       world,
       1,
       {0, 0, 0},
       -1},
      {"islocal moves in the parent's space",
       Kind::Move,
       parented,
       [] { return KelvoTween::Hash("x", 1.0f, "speed", 3.0f, "islocal", true); },
       local,
       17,
       {1, 0, 0},
       0.06f},
      {"isLocal is not a key: world space",
       Kind::Move,
       parented,
       [] { return KelvoTween::Hash("x", 11.0f, "speed", 3.0f, "isLocal", true); },
       world,
       17,
       {11, 0, 0},
       0.06f},
      {"ignoretimescale steps by the physics step",
       Kind::Move,
       none,
       [] { return KelvoTween::Hash("x", 1.0f, "speed", 3.0f, "ignoretimescale", true, "easetype", "linear"); },
       world,
       17,
       {1, 0, 0},
       0.06f},
      {"rotation of z only keeps x and y",
       Kind::Rotate,
       [](GameObject& g) {
         // 270 and -90 are the same angle, and a table with z alone must leave it there. Turning
         // 33 degrees in 0.2 s is 3.3 per step.
         g.transform().setEulerAngles({0, 270, 0});
       },
       [] { return KelvoTween::Hash("z", -33.0f, "time", 0.2f); },
       euler,
       11,
       {0, -90, -33},
       3.3f},
      {"scale",
       Kind::Scale,
       none,
       [] { return KelvoTween::Hash("x", 2.0f, "y", 2.0f, "z", 2.0f, "time", 0.1f); },
       scale,
       6,
       {2, 2, 2},
       std::sqrt(3.0f) * 0.2f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* g = GameObject::Create(c.name);
    c.setup(*g);
    auto* t = g->AddComponent<KelvoTween>();
    auto* k = g->AddComponent<Counter>();
    const glm::vec3 start = c.read(*g);
    const int64_t begin = engine::Time::fixedStepCount();
    const KelvoTween::CompleteAnimation cb(k, &Counter::Done);
    if (c.kind == Kind::Move) t->MoveTo(c.prms(), cb);
    if (c.kind == Kind::Rotate) t->RotateTo(c.prms(), cb);
    if (c.kind == Kind::Scale) t->ScaleTo(c.prms(), cb);
    // The first of these steps paces and the second moves, so the distance so far is one moving
    // step. Cases that have arrived by then skip the check.
    Step(2);
    if (c.firstStep >= 0 && c.arriveStep > 2) {
      EXPECT_NEAR(glm::length(c.read(*g) - start), c.firstStep, 1e-4f);
    }
    // 42 steps in total go well past the longest case of 26, so a callback that ran twice would
    // show in calls.
    Step(40);
    EXPECT_EQ(k->calls, 1);
    EXPECT_EQ(k->stepAtCall - begin, c.arriveStep);
    ExpectNear(c.read(*g), c.final);
    EXPECT_FALSE(t->IsRunning(c.kind));
    // Cases with no distance or no pace would leave NaN here if a division by zero reached the
    // position.
    const glm::vec3 p = g->transform().position();
    EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
  }
}

TEST_F(KelvoTweenTest, TheLastStepIsShortenedNotOvershot) {
  tween->MoveTo(KelvoTween::Hash("x", 1.0f, "speed", 3.0f), done());
  Step(16);  // the first step paces, then 15 moving steps
  EXPECT_NEAR(obj->transform().position().x, 0.9f, 1e-4f);
  EXPECT_EQ(counter->calls, 0);
  // Fifteen moving steps of 0.06 gave 0.9. This one puts x on the target itself, hence the
  // comparison without tolerance, and calls back in the same step.
  Step(1);
  EXPECT_EQ(obj->transform().position().x, 1.0f);
  EXPECT_EQ(counter->calls, 1);
}

TEST_F(KelvoTweenTest, ANewMoveReplacesTheRunningOneAndDropsItsCallback) {
  int rotated = 0;
  tween->MoveTo(KelvoTween::Hash("x", 10.0f, "speed", 1.0f), done());
  tween->RotateTo(KelvoTween::Hash("y", 90.0f, "time", 0.2f), KelvoTween::CompleteAnimation([&] { ++rotated; }));
  Step(3);
  // The new table names z alone, so x stays where the first move had brought it. The rotation is
  // another kind and runs on to its own callback.
  tween->MoveTo(KelvoTween::Hash("z", 1.0f, "speed", 5.0f));
  Step(30);
  EXPECT_EQ(counter->calls, 0);
  EXPECT_EQ(rotated, 1);
  ExpectNear(Wrap180(obj->transform().eulerAngles()), {0, 90, 0});
  EXPECT_NEAR(obj->transform().position().z, 1.0f, 1e-6f);
  EXPECT_NEAR(obj->transform().position().x, 0.04f, 1e-4f);  // two moving steps of the first move
}

TEST_F(KelvoTweenTest, StopLeavesTheObjectWhereItIsAndCallsNothing) {
  tween->MoveTo(KelvoTween::Hash("x", 1.0f, "speed", 3.0f), done());
  tween->ScaleTo(KelvoTween::Hash("x", 3.0f, "speed", 1.0f));
  Step(4);
  // Three moving steps have passed, so x is near 0.18 and both kinds are under way when Stop ends
  // them.
  const glm::vec3 at = obj->transform().position();
  tween->Stop();
  Step(30);
  EXPECT_EQ(obj->transform().position(), at);
  EXPECT_EQ(counter->calls, 0);
  EXPECT_FALSE(tween->IsRunning(Kind::Move));
  EXPECT_FALSE(tween->IsRunning(Kind::Scale));
}

TEST_F(KelvoTweenTest, ACallbackMayStartTheNextMoveOfTheSameKind) {
  struct Chain : engine::Component {
    int legs = 0;
    // Runs at each arrival. legs goes 1, 2, 3: the first two calls start moves to x 2 and x 3, and
    // the third starts none. The finished move must be over before its callback runs, or clearing
    // it afterwards would end the next leg.
    void Next() {
      if (++legs < 3)
        GetComponent<KelvoTween>()->MoveTo(KelvoTween::Hash("x", legs + 1.0f, "time", 0.1f),
                                           KelvoTween::CompleteAnimation(this, &Chain::Next));
    }
  };
  auto* chain = obj->AddComponent<Chain>();
  tween->MoveTo(KelvoTween::Hash("x", 1.0f, "time", 0.1f), KelvoTween::CompleteAnimation(chain, &Chain::Next));
  Step(60);
  EXPECT_EQ(chain->legs, 3);
  EXPECT_NEAR(obj->transform().position().x, 3.0f, 1e-6f);
}

TEST_F(KelvoTweenTest, BadTablesLogAndStartNothing) {
  struct Case {
    const char* name;
    std::function<KelvoTween::Hashtable()> prms;
    const char* log;
  };
  // The tables are built by functions so that Hash runs while the log is being captured, whether
  // the error is reported there or by MoveTo.
  const Case cases[] = {
      {"odd count", [] { return KelvoTween::Hash("x", 1.0f, "time"); },
       "Tween Error: Hash requires an even number of arguments!"},
      {"key twice", [] { return KelvoTween::Hash("x", 1.0f, "x", 2.0f); }, "given twice"},
      {"key not a text", [] { return KelvoTween::Hash(1.0f, 2.0f); }, "not a text"},
      {"number of the wrong kind", [] { return KelvoTween::Hash("x", true); }, "\"x\" must be a number"},
      {"flag of the wrong kind", [] { return KelvoTween::Hash("x", 1.0f, "islocal", 1.0f); }, "\"islocal\" must be"},
      {"position of the wrong kind", [] { return KelvoTween::Hash("position", 1.0f); }, "\"position\" must be"},
  };
  // A running move is left alone by a failed start.
  tween->MoveTo(KelvoTween::Hash("x", 1.0f, "speed", 1.0f), done());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::LogCapture log;
    tween->MoveTo(c.prms());
    EXPECT_EQ(log.Count(c.log), 1);
    EXPECT_TRUE(tween->IsRunning(Kind::Move));
  }
  // A distance of 1 at speed 1 is 0.02 per step, about 50 moving steps, so 60 are enough to
  // finish.
  Step(60);
  EXPECT_EQ(counter->calls, 1);
  EXPECT_EQ(obj->transform().position().x, 1.0f);
}

TEST_F(KelvoTweenTest, AnInactiveObjectStartsNothingAndDeactivationEndsWithoutCallback) {
  obj->SetActive(false);
  // The start is dropped, not put off: after reactivation the object still does not move.
  tween->MoveTo(KelvoTween::Hash("x", 1.0f, "speed", 3.0f), done());
  obj->SetActive(true);
  Step(30);
  EXPECT_EQ(obj->transform().position().x, 0.0f);

  tween->MoveTo(KelvoTween::Hash("x", 1.0f, "speed", 3.0f), done());
  Step(3);
  // Two moving steps have brought x to 0.12. Deactivation ends the move for good, so reactivating
  // neither resumes it nor calls back.
  obj->SetActive(false);
  Step(30);
  obj->SetActive(true);
  Step(30);
  EXPECT_EQ(counter->calls, 0);
  EXPECT_NEAR(obj->transform().position().x, 0.12f, 1e-4f);
}

TEST_F(KelvoTweenTest, ACallbackWhoseTargetWasDestroyedIsNotCalled) {
  auto* other = GameObject::Create("listener")->AddComponent<Counter>();
  tween->MoveTo(KelvoTween::Hash("x", 1.0f, "time", 0.1f), KelvoTween::CompleteAnimation(other, &Counter::Done));
  // The move belongs to another object and still finishes; just the callback is dropped, which
  // would otherwise run on freed memory.
  GameObject::Destroy(other->gameObject());
  Step(30);  // frees the listener long before arrival
  EXPECT_EQ(obj->transform().position().x, 1.0f);
}
