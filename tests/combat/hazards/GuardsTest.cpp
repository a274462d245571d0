// The rail turret's moves and bursts, the alarm robot's second of grace and the drone's crash.
#include <set>

#include "combat/hazards/Bullet.h"
#include "combat/hazards/MonorailGun.h"
#include "combat/hazards/Quadrocopter.h"
#include "combat/hazards/RobotAlert.h"
#include "engine/core/Random.h"
#include "level/grid/DestructibleStaticObj.h"
#include "tests/combat/HazardPlay.h"

namespace {

// Six free rows right of a wall at x = -6 (one grass tile in the corner at (-1, 5)); objects as
// given. The mower starts at (-5, 0) and, driven left into the wall, stays there.
std::string Yard(const std::string& objects) {
  return Lawn({" _____.", " ______", " ______", " ______", " ______", " ______"},
              {"#......", "#......", "#......", "#......", "#......", "#......"}, 1, 5, "", objects);
}

class Guards : public HazardPlay {};

TEST_F(Guards, TheTurretNeverStaysPutSlidesAtSixteenAndFiresThreeShotsAfterTwoSeconds) {
  // The rail runs along the top row from x = -5 to x = -2; the gun shoots down the lawn.
  for (int v = -5; v <= -2; ++v) {
    std::set<int> seen;
    engine::Random::Seed(static_cast<uint64_t>(40 + v));
    for (int i = 0; i < 60; ++i) {
      const int t = static_cast<int>(MonorailGun::GetRandomCoord(v, -5, -2));
      EXPECT_NE(t, v);
      seen.insert(t);
    }
    EXPECT_EQ(seen.size(), 3u) << v;  // every other place comes up
  }
  EXPECT_EQ(MonorailGun::GetRandomCoord(3, 3, 3), 3.0f);

  Open(Yard(R"({"kind": "MonorailGun", "start": [-5, 5], "finish": [-2, 5], "vector": [0, 0, -1]})"));
  MonorailGun& gun = The<MonorailGun>();
  EXPECT_EQ(gun.speedMove, 16.0f);
  engine::Random::Seed(7);
  StartPlay(Cmd::left);
  const float from = gun.bodyMonorailgun->position().x;
  Steps(3);
  const float moved = std::abs(gun.bodyMonorailgun->position().x - from);
  EXPECT_NEAR(moved, 16 * 0.06f, 0.4f);
  auto flying = [&] {
    int n = 0;
    for (Bullet* b : All<Bullet>()) n += b->gameObject()->activeSelf() && !b->boomed;
    return n;
  };
  Run(1.9);  // arrived, waiting its 2 s
  EXPECT_EQ(flying(), 0);
  Run(0.7);
  EXPECT_EQ(flying(), 3);
}

TEST_F(Guards, TheRobotBlastsOnlyWhenSomeoneIsStillInItsZoneASecondLater) {
  struct Case {
    const char* name;
    double stay;
    bool blast;
  };
  // The robot's zone covers x -5..-3, z 1..3; the mower waits below it.
  for (const Case& c : {Case{"through", 0.6, false}, Case{"stays", 1.4, true}}) {
    Open(Yard(R"({"kind": "RobotAlert", "at": [-4, 2]})"));
    RobotAlert& robot = The<RobotAlert>();
    StartPlay(Cmd::left);
    Place(-5, 1);
    Steps(2);
    EXPECT_TRUE(robot.dangerHeadLights->activeSelf()) << c.name;
    bool blast = false;
    for (double t = 0; t < 2.5; t += 1.0 / 60) {
      if (t >= c.stay) Place(-5, 0);
      Frame();
      blast = blast || robot.explosionWave->activeSelf();
    }
    EXPECT_EQ(blast, c.blast) << c.name;
    EXPECT_FALSE(robot.dangerHeadLights->activeSelf()) << c.name;
  }
}

TEST_F(Guards, AMonsterGoneInsideTheRobotsZoneIsNotCountedAtTheNextAlarm) {
  Open(Yard(R"({"kind": "RobotAlert", "at": [-4, 2]})"));
  RobotAlert& robot = The<RobotAlert>();
  StartPlay(Cmd::left);
  StubMonster* m = Monster(-3, 3);
  Steps(2);
  m->gameObject()->SetActive(false);  // killed where it stood
  Run(1.2);
  EXPECT_FALSE(robot.explosionWave->activeSelf());
  // The mower passing through later sets off no blast either.
  Place(-5, 1);
  Run(0.4);
  Place(-5, 0);
  bool blast = false;
  for (int i = 0; i < 90; ++i) {
    Frame();
    blast = blast || robot.explosionWave->activeSelf();
  }
  EXPECT_FALSE(blast);
}

TEST_F(Guards, TheDroneCostsTheMowerAFifthHitsAMonsterForOneAndIsGone) {
  Open(Yard(R"({"kind": "Quadrocopter", "at": [-2, 0], "waypoints": [[-5, 0]]})"));
  StartPlay(Cmd::left);
  ASSERT_TRUE(RunUntil([&] { return Tank() < 1.0f; }, 3));
  EXPECT_FLOAT_EQ(Tank(), 0.8f);
  Run(0.2);
  EXPECT_EQ(The<DestructibleStaticObj>().GetNumHitPoints(), 0);

  Open(Yard(R"({"kind": "Quadrocopter", "at": [-5, 2], "waypoints": [[-1, 2]]})"));
  StartPlay(Cmd::left);
  StubMonster* m = Monster(-3, 2);
  ASSERT_TRUE(RunUntil([&] { return m->hurt > 0; }, 3));
  EXPECT_EQ(m->hurt, 1);
  Run(0.2);
  EXPECT_EQ(The<DestructibleStaticObj>().GetNumHitPoints(), 0);
  EXPECT_EQ(Tank(), 1.0f);
}

}  // namespace
