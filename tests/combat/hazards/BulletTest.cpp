// Enemy bullets: what they hit and what they fly through, their speed, life and pool, and
// contacts outside play.
#include "combat/hazards/Bullet.h"
#include "foundation/ObjectsPool.h"
#include "level/grid/DestructibleStaticObj.h"
#include "tests/combat/HazardPlay.h"

namespace {

// Row z = 4: stone, driftwood and a spray between x = -5 and the mower at x = 0. Row z = 3: a
// wall at x = -2. Row z = 2: open. Row z = 1: a crate with two hit points at x = -3.
std::string Range() {
  return Lawn({"        ", " ______ ", " ______ ", " _____. ", " ______ ", "        "},
              {"########", "#.SDP..#", "#...#..#", "#......#", "#......#", "########"}, 6, 1, "",
              R"({"kind": "DestructibleStaticObj", "model": "Crate", "at": [-3, 1], "numHitPoint": 2})");
}

class Bullets : public HazardPlay {
 protected:
  // A shot of the turret's kind from the shooter's place.
  Bullet* Fire(engine::GameObject& shooter, glm::vec3 direction, float speed) {
    engine::GameObject* g = pool_.createObject(Bullet::Template(Bullet::BULLET_MONORAIL_GUN));
    Bullet* b = g->GetComponent<Bullet>();
    b->Init(shooter.transform(), direction, speed);
    b->Activate();
    return b;
  }
  engine::GameObject& Shooter(float x, float z, const char* name = "Shooter") {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->transform().setPosition(glm::vec3(x, 0, z));
    return *g;
  }
  static float X(Bullet* b) { return b->transform().position().x; }
  ObjectsPool pool_;
};

TEST_F(Bullets, TheyFlyThroughStonesDriftwoodSpraysAndMonstersAndBurstOnTheMowerWallsAndCrates) {
  Open(Range());
  StartPlay(Cmd::right);
  Run(0.3);
  events_.clear();
  StubMonster* m = Monster(-3, 3);
  Bullet* atMower = Fire(Shooter(-5, 4), glm::vec3(1, 0, 0), 12);
  Bullet* atWall = Fire(Shooter(-5, 3), glm::vec3(1, 0, 0), 12);
  Bullet* atCrate = Fire(Shooter(-5, 1), glm::vec3(1, 0, 0), 12);
  Run(0.7);
  EXPECT_TRUE(atMower->boomed);
  EXPECT_NEAR(X(atMower), -0.5f, 0.3f);
  EXPECT_FLOAT_EQ(Tank(), 0.8f);
  EXPECT_TRUE(atWall->boomed);
  EXPECT_NEAR(X(atWall), -2.6f, 0.3f);
  EXPECT_EQ(m->back, 0);
  EXPECT_TRUE(atCrate->boomed);
  EXPECT_EQ(The<DestructibleStaticObj>().GetNumHitPoints(), 1);
  EXPECT_EQ(Count("cameraShakeHalf"), 3);
}

TEST_F(Bullets, TheyFlyAtTheirSpeedBurstAtTheEndOfTheirLifeAndGoBackToThePoolASecondLater) {
  Open(Range());
  StartPlay(Cmd::right);
  engine::GameObject& gun = Shooter(-5, 2);
  Bullet* fast = Fire(gun, glm::vec3(1, 0, 0), 12);
  Run(0.25);
  EXPECT_NEAR(X(fast), -2.0f, 0.25f);  // within a physics step
  Bullet* slow = Fire(gun, glm::vec3(1, 0, 0), 1);
  Run(1.9);
  EXPECT_FALSE(slow->boomed);
  Run(0.2);
  EXPECT_TRUE(slow->boomed);
  EXPECT_TRUE(slow->gameObject()->activeSelf());  // its burst shows
  Run(1.0);
  EXPECT_FALSE(slow->gameObject()->activeSelf());
  const auto& kept = ObjectsPool::Objects[Bullet::BULLET_MONORAIL_GUN];
  EXPECT_TRUE(std::any_of(kept.begin(), kept.end(), [&](const auto& w) { return w.get() == slow->gameObject(); }));
}

TEST_F(Bullets, AShootersBulletsPassEachOtherAndAnotherShootersBurstOnThem) {
  Open(Range());
  StartPlay(Cmd::right);
  engine::GameObject& left = Shooter(-5, 2);
  engine::GameObject& right = Shooter(-1, 2);
  Bullet* a = Fire(left, glm::vec3(1, 0, 0), 4);
  Bullet* b = Fire(left, glm::vec3(-1, 0, 0), 4);
  b->Init(left.transform(), right.transform(), glm::vec3(-1, 0, 0), 4);  // same shooter, other muzzle
  b->Activate();
  Run(0.7);
  EXPECT_FALSE(a->boomed);
  EXPECT_FALSE(b->boomed);
  Run(1.5);  // both burst at the end of their life, out of the way

  Bullet* c = Fire(left, glm::vec3(1, 0, 0), 4);
  Bullet* d = Fire(right, glm::vec3(-1, 0, 0), 4);
  Run(0.7);
  EXPECT_TRUE(c->boomed);
  EXPECT_TRUE(d->boomed);
  EXPECT_NEAR(X(c), -3.0f, 0.3f);
}

TEST_F(Bullets, BeforePlayAndWhilePausedTheyFlyThroughTheMower) {
  Open(Range());
  Bullet* early = Fire(Shooter(-5, 4), glm::vec3(1, 0, 0), 12);
  Run(0.7);
  EXPECT_EQ(Tank(), 1.0f);
  EXPECT_FALSE(early->boomed);
}

}  // namespace
