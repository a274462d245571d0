// Monsters that attack, built from their layout kinds: the spit zone with and without a wall in
// it, the exploder's floor of a fifth, the boxer's rhythm, the spitting boss's rings, the crazy
// boss's first run, the thorn boss with more traps than spots, the gold boss's thorn trail and the
// jumper's landing blast.
#include <cmath>

#include "combat/hazards/Bullet.h"
#include "combat/hazards/Thorns.h"
#include "combat/monsters/BossBigMongrass.h"
#include "combat/monsters/CrazyRivalWalkingBoss.h"
#include "combat/monsters/RivalBoxer.h"
#include "combat/monsters/RivalExplosionZone.h"
#include "combat/monsters/RivalGun.h"
#include "combat/monsters/RivalSpittleBoss.h"
#include "combat/monsters/Rival.h"
#include "engine/render/Animator.h"
#include "level/flow/PauseGame.h"
#include "level/grid/LevelDataController.h"
#include "tests/combat/HazardPlay.h"

namespace {

// Five free rows (z = 5 to 1) right of a wall; the mower starts bottom left at (-5, 1) and,
// driven left into the wall, stays there. The cell (-3, 3) may hold a block.
std::string Yard(const std::string& objects, char block = '.') {
  std::string row2 = "#......";
  row2[3] = block;
  return Lawn({" _____.", " ______", " ______", " ______", " ______"},
              {"#......", "#......", row2, "#......", "#......"}, 1, 4, "", objects);
}

class Attacks : public HazardPlay {
 protected:
  int Flying() {
    int n = 0;
    for (Bullet* b : All<Bullet>()) n += b->gameObject()->activeSelf() && !b->boomed;
    return n;
  }
};

TEST_F(Attacks, TheSpitZoneReachesFourAheadAndAWallCutsItShort) {
  // The spitter faces -z: its zone runs from (-3, 4.5) down to (-3, 1).
  Open(Yard(R"({"kind": "RivalShooter", "at": [-3, 5]})"));
  StartPlay(Cmd::left);
  RivalGun& gun = The<RivalGun>();
  EXPECT_NEAR(gun.length(), RivalGun::DEFAULT_REACH - 0.5f, 1e-4);
  Place(-3, 2);
  Steps(3);
  EXPECT_FLOAT_EQ(Tank(), 0.8f);
  EXPECT_EQ(gun.spits, 1);
  Steps(10);
  EXPECT_FLOAT_EQ(Tank(), 0.8f);  // once per entry
  Place(-5, 1);
  Steps(3);
  Place(-3, 3);
  Steps(3);
  EXPECT_FLOAT_EQ(Tank(), 0.6f);

  // A crate two cells ahead: the zone ends at its near face, and the mower beyond it is safe.
  Open(Yard(R"({"kind": "RivalShooter", "at": [-3, 5]})", 'X'));
  StartPlay(Cmd::left);
  Steps(3);
  EXPECT_NEAR(The<RivalGun>().length(), 1.0f, 0.05f);
  Place(-3, 2);
  Steps(5);
  EXPECT_EQ(Tank(), 1.0f);
  EXPECT_EQ(The<RivalGun>().spits, 0);
}

TEST_F(Attacks, BlockedSpitsKeepOneMeasuringRoutineTillTheMowerLeaves) {
  Open(Yard(R"({"kind": "RivalShooter", "at": [-3, 5]})"));
  StartPlay(Cmd::left);
  RivalGun& gun = The<RivalGun>();
  // A contact point one cell ahead; the mower farther off is behind it each time it is tried.
  engine::GameObject* point = engine::GameObject::Create("Point");
  point->setTag("LaserPointContact");
  point->transform().setPosition(glm::vec3(-3, 0, 4));
  gun.addObstacle(*point, point->transform().position());
  for (int i = 0; i < 5; ++i) gun.activateGun(Mower().transform());
  EXPECT_EQ(Tank(), 1.0f);
  EXPECT_TRUE(gun.updatingGunToObstacles);
  const int before = gun.measures;
  Run(1.0);
  EXPECT_NEAR(gun.measures - before, 10, 2);  // one routine, every 0.1 s
  gun.OnTriggerExit(*Mower().GetComponent<engine::Collider>());
  Run(0.3);
  const int after = gun.measures;
  Run(0.5);
  EXPECT_EQ(gun.measures, after);
}

TEST_F(Attacks, TheExplodersZoneCostsAtLeastAFifthAndOnlyInPlay) {
  struct Case {
    const char* set;
    float paid;
  };
  for (const Case& c : {Case{"0.1", 0.2f}, Case{"0.5", 0.5f}}) {
    Open(Yard(std::string(R"({"kind": "RivalExplosion", "at": [-5, 3], "energyDamage": )") + c.set + "}"));
    RivalExplosionZone& zone = The<RivalExplosionZone>();
    // The monster's own body would stop the mower first (a ram of its own): only the zone here.
    for (auto* box : zone.transform().parent()->gameObject()->GetComponents<engine::BoxCollider>())
      if (!box->isTrigger) box->setEnabled(false);
    EXPECT_NEAR(zone.GetComponent<engine::BoxCollider>()->size.x, 0.75f, 1e-4);
    Place(-5, 2.3f);  // touching the zone, before the first move: nothing
    Steps(3);
    EXPECT_EQ(Tank(), 1.0f) << c.set;
    Place(-5, 1);
    Steps(3);
    StartPlay(Cmd::left);
    Place(-5, 2.3f);
    Steps(3);
    EXPECT_NEAR(Tank(), 1.0f - c.paid, 1e-4) << c.set;
    EXPECT_NEAR(zone.energyDamage, c.paid, 1e-4) << c.set;
  }
}

TEST_F(Attacks, TheBoxerRestsTheRestOfItsTwoSecondsAfterEachJump) {
  Open(Yard(R"({"kind": "RivalBoxer", "at": [-3, 3], "shakeCamera": true})"));
  RivalBoxer& boxer = The<RivalBoxer>();
  Run(1);
  EXPECT_TRUE(boxer.animator->IsInState("Stand"));  // waits for play
  StartPlay(Cmd::left);
  std::vector<double> starts, shakes;
  bool was = false;
  for (int i = 0; i < 60 * 5; ++i) {
    Frame();
    const bool jumping = boxer.animator->IsInState("Jump");
    if (jumping && !was) starts.push_back(engine::Time::time());
    was = jumping;
  }
  ASSERT_GE(starts.size(), 3u);
  EXPECT_NEAR(starts[1] - starts[0], 2.0, 0.05);
  EXPECT_NEAR(starts[2] - starts[1], 2.0, 0.05);
  EXPECT_NEAR(boxer.waitDelay, 1.2f, 1e-4);  // after each 0.8 s jump
  EXPECT_GE(Count("cameraShake"), 2);          // a landing each
}

TEST_F(Attacks, TheSpittingBossRingsCycleFourShapes) {
  struct Ring {
    size_t mode;
    int count;
    float first, step;
  };
  for (const Ring& r : {Ring{0, 4, 0, 90}, Ring{1, 4, 45, 90}, Ring{2, 8, 0, 45}, Ring{3, 16, 0, 22.5f}}) {
    const auto dirs = RivalSpittleBoss::Ring(RivalSpittleBoss::MODES[r.mode]);
    ASSERT_EQ(static_cast<int>(dirs.size()), r.count);
    for (int k = 0; k < r.count; ++k) {
      // Positive angles turn +x toward -z.
      const float a = glm::radians(r.first + r.step * static_cast<float>(k));
      EXPECT_NEAR(dirs[static_cast<size_t>(k)].x, std::cos(a), 1e-5) << r.mode << " " << k;
      EXPECT_NEAR(dirs[static_cast<size_t>(k)].z, -std::sin(a), 1e-5) << r.mode << " " << k;
    }
  }
  EXPECT_NEAR(RivalSpittleBoss::Ring(RivalSpittleBoss::MODE3)[1].z, -1.0f, 1e-5);  // 90 degrees: (0, 0, -1)

  // In play: a cross at once, then every 4 s the next shape; a continue keeps the next shape.
  Open(Yard(R"({"kind": "SpittleBoss", "at": [-3, 3]})"));
  RivalSpittleBoss& boss = The<RivalSpittleBoss>();
  StartPlay(Cmd::left);
  Run(0.35);
  EXPECT_EQ(boss.indexShot, 1);
  Run(4.0);
  EXPECT_EQ(boss.indexShot, 2);
  boss.StopWork();
  Run(4.5);
  EXPECT_EQ(boss.indexShot, 2);  // stopped at its next check
  boss.LaunchWork();
  Run(0.35);
  EXPECT_EQ(boss.indexShot, 3);  // the star of 8 at once
}

TEST_F(Attacks, TheCrazyBossRunsFirstThenStandsAndFiresEightAtEachStop) {
  Open(Yard(R"({"kind": "CrazyBoss", "at": [-3, 3], "walker": "random"})"));
  CrazyRivalWalkingBoss& boss = The<CrazyRivalWalkingBoss>();
  StartPlay(Cmd::left);
  Run(0.3);
  EXPECT_FALSE(boss.firstPoint);
  EXPECT_EQ(boss.volleys, 0);  // running
  ASSERT_TRUE(RunUntil([&] { return boss.volleys == 1; }, 10));
  const glm::vec3 at = boss.transform().position();
  EXPECT_EQ(Flying() > 0, true);
  Run(0.3);
  EXPECT_NEAR(glm::distance(boss.transform().position(), at), 0.0f, 1e-3);  // half a second's halt
  // Diagonal shots cover about 0.71 of the distance of the axis shots.
  float axis = 0, diagonal = 0;
  for (Bullet* b : All<Bullet>()) {
    if (!b->gameObject()->activeSelf() || b->boomed) continue;
    const float d = glm::distance(glm::vec2(b->transform().position().x, b->transform().position().z),
                                  glm::vec2(at.x, at.z));
    (std::fabs(b->directionVector.x) > 0 && std::fabs(b->directionVector.z) > 0 ? diagonal : axis) = d;
  }
  if (axis > 0 && diagonal > 0) {
    EXPECT_NEAR(diagonal / axis, 0.707f, 0.08f);
  }
}

TEST_F(Attacks, TheThornBossRaisesOnlyAsManyTrapsAsThereAreSpots) {
  // Twenty free cells left for random thorns: the rest are exceptions.
  std::string except;
  for (int z = 5; z >= 4; --z)
    for (int x = -5; x <= -1; ++x) except += (except.empty() ? "" : ", ") + std::string("[") + std::to_string(x) + ", " + std::to_string(z) + "]";
  Open(Yard(R"({"kind": "BigBoss", "at": [-2, 3], "waypoints": [[-2, 3], [-1, 3]], "numThorns": 20},
               {"kind": "ExceptionThorns", "points": [)" + except + "]}"));
  BossBigMongrass& boss = The<BossBigMongrass>();
  Run(1.2);
  boss.InitThorns();  // forty traps now for the twenty spots
  ASSERT_EQ(boss.thorns.size(), 40u);
  const size_t spots = LevelDataController::PointsForThorns.size();
  EXPECT_LE(spots, 20u);
  StartPlay(Cmd::left);
  ASSERT_TRUE(RunUntil([&] { return boss.Raised() > 0; }, 12));
  EXPECT_EQ(Count("cameraShakeBossMongrass"), 1);
  EXPECT_EQ(boss.Raised(), static_cast<int>(spots));
  EXPECT_NEAR(boss.transform().eulerAngles().y, 90.0f, 0.5f);
  ASSERT_TRUE(RunUntil([&] { return boss.Raised() == 0; }, 4));
  Run(0.5);
  EXPECT_EQ(LevelDataController::PointsForThorns.size(), spots);  // every spot back, once
}

TEST_F(Attacks, TheGoldBossLeavesAShortLivedThornOnEachCellItCrosses) {
  Open(Yard(R"({"kind": "Rival", "model": "GrassMosterFastBossGold", "at": [-4, 2], "velocityWalk": 3,
               "numHealth": 20, "leavesThorns": true, "waypoints": [[-4, 2], [0, 2]]})"));
  Rival& boss = The<Rival>();
  auto raisedOn = [](int x, int z) {
    const std::string* k = LevelDataController::root()->CellKind(Modules::Point(x, z));
    return k && *k == GameElementsList::THORNS;
  };
  Run(1);
  EXPECT_FALSE(raisedOn(-4, 2));  // nothing before play
  StartPlay(Cmd::left);
  ASSERT_TRUE(RunUntil([&] { return boss.transform().position().x > -1.5f; }, 3));
  Run(0.3);
  // Every cell it has crossed since its start cell (which keeps the monster's kind) holds a
  // trap; nothing off its way does; the boss is unhurt.
  for (int x = -3; x <= -2; ++x) EXPECT_TRUE(raisedOn(x, 2)) << x;
  for (int x = -5; x <= 0; ++x) EXPECT_FALSE(raisedOn(x, 3)) << x;
  EXPECT_EQ(boss.NumHealth(), 20);
  // Each sinks about two seconds after it rose: with the layer off, the trail is gone.
  boss.transform().Find("ThornLayer")->gameObject()->SetActive(false);
  Run(3);
  for (Thorns* t : All<Thorns>()) EXPECT_FALSE(t->activeState());
  for (int x = -5; x <= 0; ++x) EXPECT_FALSE(raisedOn(x, 2)) << x;
}

TEST_F(Attacks, EachLandingOfAJumperBlastsTheMowerWithinItsReachOnly) {
  // The mower stands against the wall at (-5, 1): a jumper diagonally next to it, or two cells
  // off on both axes.
  struct Case {
    const char* at;
    float afterOne, afterTwo;
  };
  for (const Case& c : {Case{"[-4, 2]", 0.8f, 0.6f}, Case{"[-3, 3]", 1.0f, 1.0f}}) {
    Open(Yard(std::string(R"({"kind": "RivalBoxer", "at": )") + c.at + R"(, "blastReach": 1.5, "timeToJump": 2})"));
    RivalBoxer& jumper = The<RivalBoxer>();
    ASSERT_NE(jumper.blastWave, nullptr);
    StartPlay(Cmd::left);
    ASSERT_TRUE(RunUntil([&] { return jumper.lastLanding > 0; }, 3)) << c.at;
    const float first = jumper.lastLanding;
    Run(0.2);
    EXPECT_NEAR(Tank(), c.afterOne, 1e-4) << c.at;
    ASSERT_TRUE(RunUntil([&] { return jumper.lastLanding > first; }, 3)) << c.at;
    Run(0.2);
    EXPECT_NEAR(Tank(), c.afterTwo, 1e-4) << c.at;
  }
}

}  // namespace
