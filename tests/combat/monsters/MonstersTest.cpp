// Monsters: every hit through Damage, death and its events, the ghost counting down and the
// return at full health, kills counted for the achievements, the random runner, the chaser, and
// the endless lawn's monster count.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "combat/CombatWorld.h"
#include "combat/monsters/CrazyRivalWalking.h"
#include "combat/monsters/DynamicRivalsController.h"
#include "combat/monsters/RespawnTimer.h"
#include "combat/monsters/Rival.h"
#include "combat/monsters/RivalWalking.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/TextMesh.h"
#include "level/hud/HealthIndicator.h"
#include "level/layout/LevelDynamic.h"
#include "level/layout/LevelGenerator.h"
#include "level/mower/Turfer.h"

using glm::vec3;
using Modules::Point;

namespace {

// Puts monsters into a small test world, hurts or moves them, and checks what they and the rest of
// the game do. Each test builds its monsters from a string of layout fields, sets play going when
// the case needs it, then steps frames and reads health, position, the ghost's label or the stored
// kill counts. Order matters: a kill before play is not counted, and a loop that waits for a
// monster has a limit on the clock, so a monster that fails to return gives a failed check and not
// a hang.
class Monsters : public CombatWorld {
 protected:
  Rival* Monster(const std::string& fields) {
    engine::GameObject* g = Build("Rival", fields);
    return g ? g->GetComponent<Rival>() : nullptr;
  }
  static std::string Label(Rival* r) { return r->respawnTimer->label->text(); }
  static bool Shown(Rival* r) { return r->gameObject()->activeSelf(); }
};

TEST_F(Monsters, EveryHitComesThroughDamage) {
  struct Case {
    const char* source;
    int health;
    int damage;
    bool fromGun;
    int left;  // 0: dead
  };
  const Case cases[] = {
      {"drone bullet", 3, 1, false, 2},   {"quadrocopter", 1, 1, false, 0}, {"red force field", 3, 3, false, 0},
      {"ram", 10, 9, false, 1},           {"ram", 9, 9, false, 0},          {"explosion wave", 10, 10, false, 0},
      {"blue force field", 100, 100, false, 0}, {"enemy bullet", 2, 1, true, 1}, {"spit, whole health", 5, 5, true, 0},
  };
  Play();
  for (const Case& c : cases) {
    Rival* r = Monster("\"at\": [0, 0], \"numHealth\": " + std::to_string(c.health));
    ASSERT_NE(r, nullptr);
    Frame();
    // Damage takes an int8_t, so a row's damage must stay within 127; the largest here is 100.
    r->Damage(static_cast<int8_t>(c.damage), c.fromGun);
    EXPECT_EQ(r->dead(), c.left == 0) << c.source;
    // A monster that lives must show both the health left and its indicator: the first ram takes
    // 10 to 1, while the second takes 9 to 0 and is checked only for death.
    if (c.left) {
      EXPECT_EQ(r->NumHealth(), c.left) << c.source;
      EXPECT_TRUE(r->healthGUI && r->healthGUI->gameObject()->activeSelf()) << c.source;
    }
    // The next row builds its monster on the same cell, so this one has to go first.
    engine::GameObject::Destroy(r->gameObject());
  }
}

TEST_F(Monsters, OneEnemyBulletALifeNothingWhileDeadAndImmuneHalfASecondAfterReturning) {
  Rival* r = Monster("\"at\": [0, 0], \"numHealth\": 3");
  Play();
  Frame();
  // The first bullet takes 3 to 2 and the second is ignored, as a life takes one hit from a gun.
  // The hit of 2 below is not from a gun, so it counts and kills.
  r->Damage(1, true);
  r->Damage(1, true);
  EXPECT_EQ(r->NumHealth(), 2);
  r->Damage(2, false);
  ASSERT_TRUE(r->dead());
  // Read after the death, so the event of the death itself is already in the number and only a
  // further one would change it.
  const int booms = Count(Rival::DISABLE_MODE_BOMB_AFTER_BOOM);
  r->Damage(5, false);
  EventManager::DispatchEvent(Rival::ATOMIC_BOMB_BOOM);
  EXPECT_EQ(Count(Rival::DISABLE_MODE_BOMB_AFTER_BOOM), booms);
  while (!Shown(r) && Now() < 10) Frame();
  ASSERT_TRUE(Shown(r));
  EXPECT_EQ(r->NumHealth(), 3);
  r->Damage(1, true);
  EXPECT_EQ(r->NumHealth(), 3);  // still immune
  // The bullet ignored during immunity does not use up the new life's one gun hit: past half a
  // second the next one still takes 3 to 2.
  Run(0.52);
  r->Damage(1, true);
  EXPECT_EQ(r->NumHealth(), 2);
}

TEST_F(Monsters, TheGhostCountsDownStallsBeforePlayAndInAPauseThenTheMonsterReturns) {
  struct Case {
    int seconds;
    std::vector<std::string> labels;
  };
  const Case cases[] = {{5, {"05", "04", "03", "02", "01"}},
                        {12, {"12", "11", "10", "09", "08", "07", "06", "05", "04", "03", "02", "01"}}};
  for (const Case& c : cases) {
    Rival* r = Monster("\"at\": [-2, 1], \"pointReincarnation\": [[3, 2]], \"timeToRespawn\": " +
                       std::to_string(c.seconds));
    Frame();
    // The case before leaves play on, so it is turned off again for each monster.
    LevelTestAccess::SetPlaying(false);
    r->boomRival();  // before play: it dies, but the count stands
    ASSERT_TRUE(r->dead());
    engine::GameObject* ghost = r->respawnTimer->gameObject();
    EXPECT_TRUE(ghost->activeSelf());
    EXPECT_EQ(Point::GetPoint(ghost->transform().position()), Point(3, 2));
    Run(3);
    EXPECT_EQ(Label(r), c.labels[0]);
    LevelTestAccess::SetPlaying(true);
    std::vector<std::string> seen = {Label(r)};
    double last = Now();
    bool paused = false;
    // The limit is on a clock both cases share: about 12 s for the first and 19 s for the second,
    // each with its 3 s stall and 2.5 s pause, which leaves room under 40.
    while (!Shown(r) && Now() < 40) {
      Frame();
      // Only frames where the label changes go further, so `seen` gets each label once and `last`
      // holds the moment it appeared.
      if (Label(r) == seen.back()) continue;
      seen.push_back(Label(r));
      // The first count waits out the second the stall had begun.
      if (seen.size() == 2)
        EXPECT_LE(Now() - last, 2.05);
      else
        EXPECT_NEAR(Now() - last, 1, 0.05) << seen.back();
      last = Now();
      if (seen.size() == 3 && !paused) {
        // A pause holds the label where it is.
        paused = true;
        engine::Time::setTimeScale(0);
        Run(2.5);
        EXPECT_EQ(Label(r), c.labels[2]);
        engine::Time::setTimeScale(1);
        // The clock runs on through the pause, so its 2.5 s are added to the mark and the next gap
        // is still measured as one second.
        last += 2.5;
      }
    }
    // Comparing the whole list also catches a label skipped or shown out of order.
    EXPECT_EQ(seen, c.labels);
    ASSERT_TRUE(Shown(r)) << c.seconds;
    EXPECT_NEAR(Now() - last, 1, 0.05);  // a second after "01"
    EXPECT_FALSE(ghost->activeSelf());
    // It comes back at its reincarnation point, where the ghost stood, and not at (-2, 1) where it
    // was built.
    EXPECT_EQ(Point::GetPoint(r->transform().position()), Point(3, 2));
    engine::GameObject::Destroy(r->gameObject());
  }
}

TEST_F(Monsters, TwoKillsWithinASecondCountADoubleKillOnceAndTheDestroyerTwice) {
  Rival* a = Monster("\"at\": [0, 0]");
  Rival* b = Monster("\"at\": [2, 0]");
  Rival* c = Monster("\"at\": [4, 0]");
  Frame();
  c->Damage(1, false);  // before play: no count
  Play();
  Run(0.2);
  a->Damage(1, false);
  // Half a second keeps the two kills inside the one second a double kill allows.
  Run(0.5);
  // One point is enough to kill a monster built like this, so 9 overshoots, and it still counts as
  // one kill.
  b->Damage(9, false);
  EXPECT_EQ(Stored("DESTROYER"), 2);
  EXPECT_EQ(Stored("DOUBLE_KILL"), 1);
  // The event is sent for all three deaths, the one before play included, while the stored count
  // has only two.
  EXPECT_EQ(Count(Rival::DISABLE_MODE_BOMB_AFTER_BOOM), 3);
}

TEST_F(Monsters, ARandomRunnerRunsOneToSevenCellsAndABumpSendsItBack) {
  // A fixed seed makes the run repeat, so the number of different lengths checked below does not
  // vary.
  engine::Random::Seed(21);
  Rival* r = Monster("\"at\": [0, 0], \"walker\": \"random\", \"velocityWalk\": 4");
  auto* w = r->GetComponent<CrazyRivalWalking>();
  Play();
  glm::vec3 from = r->transform().position(), target = w->goingPos;
  std::set<int> lengths;
  for (int i = 0; i < 60 * 40; ++i) {
    Frame();
    if (w->goingPos != target) {
      // A new goal is chosen on reaching the old one, so the old goal is where the new leg starts.
      // The first leg only supplies that start and is not measured.
      from = target;
      target = w->goingPos;
      // One of the two differences is zero on a straight leg, so their sum is its length; rounding
      // takes out float error.
      const int cells = static_cast<int>(std::lround(std::abs(target.x - from.x) + std::abs(target.z - from.z)));
      EXPECT_GE(cells, 1);
      EXPECT_LE(cells, 7);
      EXPECT_TRUE(target.x == from.x || target.z == from.z);
      lengths.insert(cells);
    }
  }
  EXPECT_GE(lengths.size(), 4u);
  // Running into an obstacle it turns round and runs the other way.
  const glm::vec3 v = w->randomVector;
  r->goToLastPoint();
  EXPECT_EQ(w->randomVector, -v);
  const glm::vec3 d = w->goingPos - r->transform().position();
  // The new goal must not lie ahead in the old direction; a product of zero allows a goal where it
  // stands.
  EXPECT_LE(glm::dot(d, v), 0.0f);
}

TEST_F(Monsters, ARandomRunnerBoxedInDestroysItselfAndCounts) {
  // The four neighbours are filled before the monster is built, so its first choice already finds
  // no way out. No Damage call is made, yet the death counts as a kill.
  for (Point p : {Point(-1, 0), Point(1, 0), Point(0, 1), Point(0, -1)}) LevelDataController::RegisterCell(p, "Tree");
  Rival* r = Monster("\"at\": [0, 0], \"walker\": \"random\"");
  Play();
  Frame();
  EXPECT_TRUE(r->dead());
  EXPECT_EQ(Stored("DESTROYER"), 1);
}

TEST_F(Monsters, AChaserFollowsAMovingMowerOverTheMazeAndEndsOnItsCell) {
  engine::Random::Seed(4);
  auto* generator = engine::GameObject::Create("LevelGenerator")->AddComponent<LevelGenerator>();
  generator->transform().setPosition(vec3(kLeft, 0, kTop - kHeight + 1));
  generator->width = kWidth;
  generator->height = kHeight;
  generator->generate(0.35f);
  const Point origin = LevelGenerator::GetPoint();
  auto open = [&](Point p) {
    const Point c = p - origin;
    // The bounds come first, so a cell outside the maze counts as closed and the array is not read
    // beyond its edges.
    return c.x >= 0 && c.z >= 0 && c.x < kWidth && c.z < kHeight && !generator->cells[c.x][c.z].isWall();
  };
  // The mower paces up and down the always-open last column; the chaser starts in the first.
  const int mowerX = kLeft + kWidth - 1;
  Point chaserAt(kLeft, kTop);
  ASSERT_TRUE(open(chaserAt));
  engine::GameObject* mower = engine::GameObject::Create("LawnMowerWhite");
  mower->transform().setPosition(vec3(mowerX, 0, 0));
  mower->AddComponent<Turfer>();
  Rival* r = Monster("\"at\": [" + std::to_string(chaserAt.x) + ", " + std::to_string(chaserAt.z) +
                     "], \"walker\": \"chase\", \"velocityWalk\": 2");
  Play();
  double next = Now();
  int z = 0, dz = 1;
  std::vector<Point> walked;
  while (!r->dead() && Now() < 60) {
    if (Now() >= next) {
      // A cell every 1.5 s, to and fro.
      if (z + dz > 3 || z + dz < -3) dz = -dz;
      z += dz;
      mower->transform().setPosition(vec3(mowerX, 0, z));
      // Adding to the planned time, not to the present one, keeps frame rounding from slowing the
      // mower bit by bit.
      next += 1.5;
    }
    Frame();
    const Point at = Point::GetPoint(r->transform().position());
    // A cell is noted only when it differs from the last, so a wait adds nothing and the check
    // below can ask for exactly one step between neighbours; a diagonal would give 2.
    if (walked.empty() || walked.back() != at) walked.push_back(at);
  }
  ASSERT_TRUE(r->dead());
  EXPECT_EQ(Point::GetPoint(r->transform().position()), *Turfer::GetPointTQ());
  // Every cell on its way was open, each a step from the last.
  for (size_t i = 0; i < walked.size(); ++i) {
    EXPECT_TRUE(open(walked[i])) << walked[i].ToString();
    if (i) {
      EXPECT_EQ(std::abs(walked[i].x - walked[i - 1].x) + std::abs(walked[i].z - walked[i - 1].z), 1);
    }
  }
}

TEST_F(Monsters, AChaserWithNoMowerWaits) {
  Rival* r = Monster("\"at\": [0, 0], \"walker\": \"chase\"");
  Play();
  Run(2);
  EXPECT_FALSE(r->dead());
  EXPECT_EQ(r->transform().position(), vec3(0));
  // Two seconds are many frames, so a count of one shows that the message is not repeated at each
  // of them.
  EXPECT_EQ(log.Count("GrassMonster: no mower to chase, so it waits"), 1);
}

TEST_F(Monsters, TheEndlessLawnTakesMoreMonstersAsLawnsAreCleared) {
  // The run starts afresh, so the controller begins at lawn 0, where the table below gives one
  // monster.
  LevelDynamic::ResetRun();
  std::vector<Rival*> all;
  // Eight monsters match the largest number in the table, and they stand ready before the
  // controller is created.
  for (int i = 0; i < 8; ++i) all.push_back(Monster("\"at\": [" + std::to_string(i - 4) + ", 0]"));
  engine::World::Current().BeginBuild();
  auto* controller = engine::GameObject::Create("Controller", &Objects().transform())->AddComponent<DynamicRivalsController>();
  engine::World::Current().EndBuild();
  const int expected[] = {1, 2, 3, 3, 4, 4, 4, 4, 5, 6, 8, 8};
  for (int lawn = 0; lawn < 12; ++lawn) EXPECT_EQ(controller->numRivals(lawn), expected[lawn]) << lawn;
  int on = 0;
  for (Rival* r : all) on += r->gameObject()->activeSelf();
  // Of the eight only one is on, as expected[0] says, and it is the first one built.
  EXPECT_EQ(on, 1);
  EXPECT_TRUE(all[0]->gameObject()->activeSelf());
}

}  // namespace
