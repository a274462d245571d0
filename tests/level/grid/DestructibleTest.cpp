// Obstacles with hit points: hits and the break, what a broken one leaves on its cell and when
// it goes, a hit after the break, and the superhero's ram.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Particles.h"
#include "foundation/GameElementsList.h"
#include "level/flow/CameraController.h"
#include "level/flow/NeighbourState.h"
#include "level/grid/DestructibleStaticObj.h"
#include "level/grid/LevelDataController.h"
#include "level/hud/HealthIndicator.h"
#include "tests/level/LevelPlayFixture.h"
#include "ui/framework/ProgressbarStrip.h"

namespace {

namespace GEL = GameElementsList;
using Modules::Point;

// Obstacles are looked up by cell, then damaged directly or by driving the mower into them. What
// follows is read from the object itself, from the kind of its grid cell and from the events
// counted. Object and cell are checked apart because they need not end together: a broken obstacle
// stays in the scene for a while, and its cell may be freed at the break or only later.
class Destructibles : public LevelPlayFixture {
 protected:
  // The hook is static, so one set by a test would still answer in the next.
  void TearDown() override {
    NeighbourState::abilityInvulnerability = nullptr;
    LevelPlayFixture::TearDown();
  }
  // Matches by cell rather than by exact position and gives null when nothing stands there. The
  // tests look their obstacles up before the break and keep the pointer.
  static DestructibleStaticObj* At(int x, int z) {
    for (auto* d : engine::GameObject::FindObjectsOfType<DestructibleStaticObj>(true))
      if (Point::GetPoint(d->transform().position()) == Point(x, z)) return d;
    return nullptr;
  }
  // A cell without an entry reads as an empty string, so a wrong cell fails the comparison instead
  // of dereferencing null.
  static std::string Kind(int x, int z) {
    const std::string* k = LevelDataController::root()->CellKind(Point(x, z));
    return k ? *k : "";
  }
  static std::string LastClip(const DestructibleStaticObj& d) {
    return d.audioSource && d.audioSource->clip() ? d.audioSource->clip()->name() : "";
  }

  // A crate, a strapped crate that is also a box, and a fence that keeps its cell while broken.
  const std::string kYard =
      Lawn({"______", "......"}, {"....X.", "......"}, 0, 0, "",
           R"({"kind": "DestructibleStaticObj", "model": "Crate", "at": [-4, 5], "numHitPoint": 3},
              {"kind": "DestructibleBox", "at": [-2, 5], "numHitPoint": 2},
              {"kind": "DestructibleStaticObj", "model": "Fence", "at": [-1, 5], "SkipFreeCellWhenDestroy": true})");
};

TEST_F(Destructibles, HitsCountDownAndTheBreakComesOnce) {
  Open(kYard);
  Run(0.2);
  DestructibleStaticObj* crate = At(-4, 5);
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->maxHitPoint, 3);
  EXPECT_EQ(Kind(-4, 5), GEL::DESCTRUCTIBLE_STATIC_OBJECT);
  ASSERT_NE(crate->healthIndicator, nullptr);
  EXPECT_FALSE(crate->healthIndicator->gameObject()->activeSelf());
  crate->Damage(1);
  EXPECT_EQ(crate->GetNumHitPoints(), 2);
  EXPECT_EQ(LastClip(*crate), "boxHit");
  // The bar shows two of three.
  EXPECT_TRUE(crate->healthIndicator->gameObject()->activeSelf());
  EXPECT_NEAR(crate->healthIndicator->progressbarStrip->shown(), 2.0f / 3, 1e-4);
  // A hit that leaves points must not shake the camera; only the third one, which takes the count
  // from 1 to 0, does.
  EXPECT_EQ(Count(GameControllers::CameraController::SHAKE), 0);
  crate->Damage(1);
  crate->Damage(1);
  EXPECT_EQ(crate->GetNumHitPoints(), 0);
  EXPECT_EQ(LastClip(*crate), "boxCrash");
  EXPECT_FALSE(crate->healthIndicator->gameObject()->activeSelf());
  EXPECT_EQ(Count(GameControllers::CameraController::SHAKE), 1);
  EXPECT_EQ(Kind(-4, 5), GEL::FREE);
  EXPECT_TRUE(crate->explosion->gameObject()->activeSelf());
  EXPECT_GT(crate->explosion->particleCount(), 0);
  // The broken object stays in the scene for a time, so its parts and its collider have to be
  // switched off on their own.
  for (engine::GameObject* b : crate->bodies) EXPECT_FALSE(b->activeSelf());
  EXPECT_FALSE(crate->boxCollider->enabled());

  // Broken already: no second shake, no wrap back to life.
  crate->Damage(10);
  EXPECT_EQ(crate->GetNumHitPoints(), 0);
  EXPECT_EQ(Count(GameControllers::CameraController::SHAKE), 1);
  DestructibleStaticObj* fence = At(-1, 5);
  fence->Damage(127);
  // The fence's entry sets no hit points and it starts with one: 1 - 127 = -126.
  EXPECT_EQ(fence->GetNumHitPoints(), -126);
  fence->Damage(127);
  // Taking off another 127 would give -253, which a signed byte turns into 3, a whole fence again.
  // The count has to stand still once broken.
  EXPECT_EQ(fence->GetNumHitPoints(), -126);
  EXPECT_EQ(Count(GameControllers::CameraController::SHAKE), 2);
}

TEST_F(Destructibles, ABrokenCrateBoxGoesAfterTwoSecondsOthersAfterFive) {
  Open(kYard);
  Run(0.2);
  DestructibleStaticObj* crate = At(-4, 5);
  DestructibleStaticObj* strapped = At(-2, 5);
  DestructibleStaticObj* fence = At(-1, 5);
  ASSERT_NE(strapped, nullptr);
  EXPECT_EQ(Kind(-2, 5), GEL::BOX);
  // Raw pointers would dangle once the objects are destroyed; the weak ones read as null, so they
  // can be asked at each step.
  const engine::Weak<engine::GameObject> crateObject(crate->gameObject()), strappedObject(strapped->gameObject()),
      fenceObject(fence->gameObject());
  // Ten exceeds what each of the three has, so they all break at once and share one clock: the
  // checks below fall at 1.9, 2.1 and 5.0 seconds.
  for (DestructibleStaticObj* d : {crate, strapped, fence}) d->Damage(10);
  EXPECT_EQ(Kind(-2, 5), GEL::FREE);  // the box lets go of its cell at the break
  EXPECT_EQ(Kind(-1, 5), GEL::DESCTRUCTIBLE_STATIC_OBJECT);
  Run(1.9);
  EXPECT_TRUE(strappedObject.get());
  Run(0.2);
  EXPECT_FALSE(strappedObject.get());
  EXPECT_TRUE(crateObject.get());
  EXPECT_EQ(Kind(-1, 5), GEL::DESCTRUCTIBLE_STATIC_OBJECT);
  Run(2.9);
  EXPECT_FALSE(crateObject.get());
  EXPECT_FALSE(fenceObject.get());
  // The cell kept through the break is given back when the object itself goes.
  EXPECT_EQ(Kind(-1, 5), GEL::FREE);
}

TEST_F(Destructibles, OnlyTheSuperheroRamBreaksThemOnContact) {
  for (const bool superhero : {false, true}) {
    SCOPED_TRACE(superhero);
    // Set before the level opens, and the flag is captured by value, so the hook holds its own
    // copy for this pass.
    NeighbourState::abilityInvulnerability = [superhero] { return superhero; };
    Open(kYard);
    DestructibleStaticObj* crate = At(-4, 5);
    Command(Cmd::right);
    Run(1);
    // The ram takes ten points in a single hit: 3 - 10 = -7. Without the ability the contact takes
    // none.
    EXPECT_EQ(crate->GetNumHitPoints(), superhero ? -7 : 3);
    if (superhero) {
      EXPECT_GT(Position().x, -4.0f);  // on through where the crate stood
    } else {
      EXPECT_LT(Position().x, -4.7f);
    }
  }
}

}  // namespace
