// The walker and its legs: glides that last distance over speed and face their target, rigid-body
// legs at 1.15 times the speed that snap onto the target, waypoints in order, the hop and the
// counted bounce, and the walkers' faults handled soundly.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/CombatWorld.h"
#include "combat/walkers/AnimalAnimator.h"
#include "combat/walkers/AnimalWalking.h"
#include "combat/walkers/AnimationAnimalAround.h"
#include "combat/walkers/GoingUtil.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "level/grid/IGameElement.h"

using glm::vec3;

namespace {

class Walkers : public CombatWorld {
 protected:
  // A walker standing at `at` with a hopping body, gliding unless rigid.
  template <class W = AnimalWalking>
  W* Walker(vec3 at, std::vector<vec3> points, bool rigid = false, bool withBody = true) {
    world.BeginBuild();
    engine::GameObject* g = engine::GameObject::Create("Walker", &Objects().transform());
    g->transform().setPosition(at);
    if (withBody) engine::GameObject::Create("Body", &g->transform())->AddComponent<AnimalAnimator>();
    if (rigid) {
      g->AddComponent<engine::Rigidbody>()->constraints = engine::RigidbodyConstraints::FreezeRotation;
      g->AddComponent<engine::BoxCollider>(vec3(0.5f), vec3(0, 0.25f, 0));
      g->AddComponent<IGameElement>();
    }
    W* w = g->AddComponent<W>();
    w->pointsWalk = std::move(points);
    w->walkWithRigibody = rigid;
    world.EndBuild();
    return w;
  }
  // A body alone, for the motion layer.
  engine::GameObject* Body(vec3 at) {
    engine::GameObject* g = engine::GameObject::Create("Body", &Objects().transform());
    g->transform().setPosition(at);
    return g;
  }
};

TEST_F(Walkers, AGlideLastsDistanceOverSpeedKeepsItsHeightAndFacesItsTarget) {
  struct Case {
    vec3 to;
    float yaw;  // right 0, toward the camera (-z) 90, left 180, away -90
  };
  for (const Case& c : {Case{{3, 0.5f, 0}, 0}, Case{{0, 0.5f, -3}, 90}, Case{{-3, 0.5f, 0}, 180}, Case{{0, 0.5f, 3}, -90}}) {
    engine::GameObject* g = Body(vec3(0, 0.5f, 0));
    auto* going = g->AddComponent<GoingUtil>();
    double arrived = -1;
    const double start = Now();
    EXPECT_FLOAT_EQ(going->Move(g->transform(), c.to, 1, false, [&] { arrived = Now(); }), 3);
    float yaw = g->transform().eulerAngles().y;
    if (yaw > 180) yaw -= 360;
    EXPECT_NEAR(yaw, c.yaw, 1e-3) << c.to.x << "," << c.to.z;
    Run(2.9);
    EXPECT_LT(arrived, 0);
    Run(0.2);
    EXPECT_NEAR(arrived - start, 3, 0.05);
    EXPECT_EQ(g->transform().position(), c.to);
    engine::GameObject::Destroy(g);
  }
}

TEST_F(Walkers, WaypointsInOrderAndASecondStartTurnsBack) {
  const vec3 a(-4, 0, 0), b(-2, 0, 0), c(-2, 0, 2);
  AnimalWalking* w = Walker(vec3(-4, 0, 2), {a, b, c});
  std::vector<vec3> chosen;
  int reached = 0;
  w->AddReachedPoinListener([&] { ++reached; });
  auto watch = [&] {
    if (chosen.empty() || chosen.back() != w->goingPos) chosen.push_back(w->goingPos);
  };
  Play();
  watch();
  EXPECT_EQ(reached, 0);  // the first choice after the start calls no listener
  while (Now() < 12) {
    Frame();
    watch();
  }
  ASSERT_GE(chosen.size(), 5u);
  EXPECT_EQ(std::vector<vec3>(chosen.begin(), chosen.begin() + 5), (std::vector<vec3>{a, b, c, a, b}));
  EXPECT_GE(reached, 4);
  // Heading to b: started again it turns to a, then walks on forward to b.
  while (w->goingPos != b) Frame();
  Run(1.0);  // a cell on from a
  w->startAnimal();
  EXPECT_EQ(w->goingPos, a);
  while (w->goingPos == a) Frame();
  EXPECT_EQ(w->goingPos, b);
}

TEST_F(Walkers, ATargetInItsOwnCellWaitsATenthOfASecondThenChoosesOn) {
  AnimalWalking* w = Walker(vec3(0, 0, 0), {vec3(0.3f, 0, 0), vec3(3, 0, 0)});
  Play();
  EXPECT_EQ(w->goingPos, vec3(0.3f, 0, 0));
  Run(0.08);
  EXPECT_EQ(w->goingPos, vec3(0.3f, 0, 0));
  EXPECT_EQ(w->transform().position(), vec3(0));
  Run(0.06);
  EXPECT_EQ(w->goingPos, vec3(3, 0, 0));
}

// Waypoints all where it stands would choose on and on; it stops after a cycle and says so.
TEST_F(Walkers, WaypointsAllWhereItStandsStopItAfterOneCycle) {
  AnimalWalking* w = Walker(vec3(1, 0, 1), {vec3(1, 0, 1), vec3(1, 0, 1), vec3(1, 0, 1)});
  Play();
  Run(0.5);
  EXPECT_EQ(log.Count("Walker: every waypoint is where it stands"), 1);
  EXPECT_EQ(w->transform().position(), vec3(1, 0, 1));
  // A new waypoint and a new start: it walks again.
  w->pointsWalk.push_back(vec3(3, 0, 1));
  w->startAnimal();
  const double until = Now() + 3;
  while (w->transform().position() != vec3(3, 0, 1) && Now() < until) Frame();
  EXPECT_EQ(w->transform().position(), vec3(3, 0, 1));
}

TEST_F(Walkers, WithoutAHopAnimatorOrAGridElementItSaysSoAndWalks) {
  AnimalWalking* bare = Walker(vec3(0, 0, 0), {vec3(2, 0, 0)}, false, false);
  EXPECT_TRUE(log.Contains("Walker: has no hop animator"));
  world.BeginBuild();
  engine::GameObject* g = engine::GameObject::Create("Stiff", &Objects().transform());
  g->transform().setPosition(vec3(0, 0, 2));
  engine::GameObject::Create("Body", &g->transform())->AddComponent<AnimalAnimator>();
  auto* rigid = g->AddComponent<AnimalWalking>();
  rigid->walkWithRigibody = true;
  rigid->pointsWalk = {vec3(2, 0, 2)};
  world.EndBuild();
  EXPECT_TRUE(log.Contains("Stiff: walks with a rigid body but has no body or grid element, so it glides"));
  EXPECT_FALSE(rigid->walkWithRigibody);
  Play();
  Run(2.2);
  EXPECT_EQ(bare->transform().position(), vec3(2, 0, 0));
  EXPECT_EQ(rigid->transform().position(), vec3(2, 0, 2));
}

TEST_F(Walkers, ARigidLegRunsAtOnePointOneFiveAndSnapsOntoItsTarget) {
  AnimalWalking* w = Walker(vec3(-4, 0, 0), {vec3(0, 0, 0)}, true);
  engine::Rigidbody* body = w->GetComponent<engine::Rigidbody>();
  // Before play it holds still.
  EventManager::DispatchEvent(GameEvents::START_GAME);
  Run(0.5);
  EXPECT_EQ(w->transform().position(), vec3(-4, 0, 0));
  LevelTestAccess::SetPlaying(true);
  const double start = Now();
  Run(1.0);
  EXPECT_NEAR(w->transform().position().x, -4 + 1.15f, 0.03f);
  EXPECT_NEAR(glm::length(body->velocity()), 1.15f, 1e-4);
  // A pause holds it, velocity zero every step.
  LevelTestAccess::SetPaused(true);
  Run(0.05);  // the step already under way
  const float held = w->transform().position().x;
  Run(0.4);
  EXPECT_FLOAT_EQ(w->transform().position().x, held);
  EXPECT_EQ(body->velocity(), vec3(0));
  LevelTestAccess::SetPaused(false);
  // Arrival: under 0.023 of Manhattan distance, then exactly on it a step later.
  float closest = 1e9f;
  while (w->transform().position() != vec3(0) && Now() < start + 10) {
    Frame();
    closest = std::min(closest, std::abs(w->transform().position().x));
  }
  EXPECT_EQ(w->transform().position(), vec3(0));
  EXPECT_LT(closest, 0.023f);
}

// A monster walker hands its arrival to its own choice and the old leg ends there: it never
// takes a step on in the old direction.
struct MonsterWalker : AnimalWalking {
  int arrivals = 0;
  bool monsterWalker() const override { return true; }
  void selectNextPointAndGo() override {
    ++arrivals;
    AnimalWalking::selectNextPointAndGo();
  }
};

TEST_F(Walkers, AMonsterRigidLegEndsWithTheHandOver) {
  auto* w = Walker<MonsterWalker>(vec3(-3, 0, 0), {vec3(-1, 0, 0), vec3(-3, 0, 0)}, true);
  Play();
  float furthest = -10;
  while (Now() < 2.5) {
    Frame();
    furthest = std::max(furthest, w->transform().position().x);
  }
  EXPECT_FLOAT_EQ(furthest, -1);
  EXPECT_EQ(w->arrivals, 2);  // the start, then one arrival at (-1, 0)
}

TEST_F(Walkers, TheHopDipsRisesAndTiltsToAlternateSides) {
  engine::GameObject* g = Body(vec3(0));
  engine::GameObject* body = engine::GameObject::Create("Hop", &g->transform());
  body->transform().setLocalPosition(vec3(0, 0.3f, 0));
  auto* hop = body->AddComponent<AnimalAnimator>();
  hop->startAnimate();
  // At the end of each half: below rest (towards 0.2 down), then above it (towards 0.1 up)
  // tilted -12, then +12 degrees. A half's moves start at the next physics step, so they end a
  // little short of their marks.
  auto tilt = [&] {
    float t = body->transform().localEulerAngles().x;
    return t > 180 ? t - 360 : t;
  };
  auto halves = [&](double from, int n, int first) {
    for (int i = first; i < first + n; ++i) {
      RunTo(from + 0.25 * (i - first + 1));
      const float y = body->transform().localPosition().y;
      if (i % 2 == 0) {
        EXPECT_LT(y, 0.18f) << "half " << i;
        EXPECT_GT(y, 0.08f) << "half " << i;
      } else {
        EXPECT_GT(y, 0.36f) << "half " << i;
        EXPECT_LT(y, 0.41f) << "half " << i;
        EXPECT_NEAR(tilt(), i % 4 == 1 ? -12 : 12, 3) << "half " << i;
      }
    }
  };
  halves(Now(), 4, 0);
  // A stop and a start within one half keep one loop going at its own pace.
  const double t0 = Now();
  hop->stopAnimate();
  Run(0.05);
  hop->startAnimate();
  EXPECT_TRUE(hop->looping());
  RunTo(t0 + 0.25);
  halves(t0 + 0.25, 4, 1);  // the half cut short by the stop was a down half
  hop->stopAnimate();
  Run(0.5);
  EXPECT_NEAR(body->transform().localPosition().y, 0.3f, 1e-4);
  EXPECT_NEAR(body->transform().localEulerAngles().x, 0, 1e-3);
  EXPECT_FALSE(hop->looping());
}

TEST_F(Walkers, WithNoDipTheHopNeverMovesTheBodyUpOrDown) {
  engine::GameObject* g = Body(vec3(0));
  auto* hop = g->AddComponent<AnimalAnimator>();
  hop->_yBottomPos = 0;
  hop->startAnimate();
  for (int i = 0; i < 8; ++i) {
    Run(0.13);
    EXPECT_FLOAT_EQ(g->transform().localPosition().y, 0);
  }
}

TEST_F(Walkers, ACountedBounceCallsBackAfterItsCyclesTheSettlingAndTheDelay) {
  engine::GameObject* g = Body(vec3(0));
  auto* bounce = g->AddComponent<AnimationAnimalAround>();
  bounce->_scale = 0.8f;
  double called = -1;
  const double start = Now();
  bounce->startAnimate(3, [&] { called = Now(); }, 0.5f);
  bool squashed = false;
  while (called < 0 && Now() < start + 5) {
    Frame();
    squashed = squashed || g->transform().localScale().y < 0.99f;
  }
  EXPECT_NEAR(called - start, 2.25, 0.03);
  EXPECT_TRUE(squashed);
  EXPECT_FLOAT_EQ(g->transform().localScale().y, 1);
  EXPECT_FLOAT_EQ(g->transform().localPosition().y, 0);
  // No squash and no tilt: neither moves during the bounces, both are at rest at the end.
  engine::GameObject* flat = Body(vec3(2, 0, 0));
  auto* plain = flat->AddComponent<AnimationAnimalAround>();
  plain->_angle = 0;
  bool done = false;
  plain->startAnimate(2, [&] { done = true; }, 0);
  while (!done) {
    Frame();
    EXPECT_FLOAT_EQ(flat->transform().localScale().y, 1);
    EXPECT_FLOAT_EQ(flat->transform().localEulerAngles().x, 0);
  }
}

TEST_F(Walkers, QuickLegRequestsCountByTheSpeed) {
  auto* going = Body(vec3(0))->AddComponent<GoingUtil>();
  going->registerTimeChangeVector();
  Run(0.5);
  EXPECT_TRUE(going->frequentChangeVector(1));
  going->registerTimeChangeVector();
  Run(1.5);
  EXPECT_FALSE(going->frequentChangeVector(1));
}

}  // namespace
