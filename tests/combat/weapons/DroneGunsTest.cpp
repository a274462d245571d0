// The drone and its guns in a real level: the boxes arm it, volleys keep their real-time spacing,
// shots hurt what they meet, force waves pierce, power balls burst into twelve.
#include <algorithm>

#include "combat/monsters/Rival.h"
#include "combat/powerups/FreezeTimeController.h"
#include "combat/powerups/PowerupEvents.h"
#include "combat/weapons/BulletPowerballDroneGun.h"
#include "combat/weapons/BullletDroneGun.h"
#include "combat/weapons/Drone.h"
#include "combat/weapons/GunTrippleShot.h"
#include "level/flow/CameraController.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

namespace E = Powerups::PowerupEvents;

// A lane to the right of the start, grass beside it so the level goes on; `objects` on the lane.
std::string LaneWith(const std::string& objects) {
  return Lawn({"_..............._", "................."}, {"................T", "................."}, 0, 0,
              R"("minXBorder": -4, "maxXBorder": 8, "minZBorder": -2, "maxZBorder": -1)", objects);
}

class DroneGuns : public LevelPlayFixture {
 protected:
  Drone* TheDrone() { return engine::GameObject::FindObjectOfType<Drone>(true); }
  int FlyingShots() {
    int n = 0;
    // A shot that has burst but is still in the scene is left out, so the count falls as soon as a
    // shot explodes, not when its object goes.
    for (auto* b : engine::GameObject::FindObjectsOfType<BullletDroneGun>()) n += !b->exploded();
    return n;
  }
  // Real seconds after the press at which the shots left.
  std::vector<double> VolleyTimes(double span) {
    std::vector<double> out;
    const double from = engine::Time::realtimeSinceStartup();
    // Taken before the press, so shots still in the air from an earlier volley are not timed
    // again.
    int before = FlyingShots();
    Command(Cmd::useDroneGun);
    while (engine::Time::realtimeSinceStartup() - from < span) {
      world_.Frame(0.005);
      const int now = FlyingShots();
      // One entry for each shot the count rose by in this frame; a fall adds nothing. Times are
      // read after the frame, so a shot is noted up to 5 ms late.
      for (int i = before; i < now; ++i) out.push_back(engine::Time::realtimeSinceStartup() - from);
      before = now;
    }
    return out;
  }
};

TEST_F(DroneGuns, AGunBoxArmsTheDroneAndItsVolleysKeepRealTime) {
  Open(LaneWith(""));
  ASSERT_NE(TheDrone(), nullptr);
  Command(Cmd::right);
  Run(0.2);
  EXPECT_EQ(TheDrone()->gun(), nullptr);
  EXPECT_TRUE(VolleyTimes(0.4).empty());  // unarmed
  EventManager::DispatchEvent(E::GUN_THREE_SHOOTS);
  Frame();
  ASSERT_NE(TheDrone()->gun(), nullptr);
  EXPECT_NEAR(TheDrone()->transform().position().y, Drone::HEIGHT, 0.01f);
  auto near = [](const std::vector<double>& t) {
    // The size is tested first, so t[1] and t[2] are read only when they exist. The window of
    // 0.011 s leaves room for two frames of 5 ms: a first shot noted at 0.095 or 0.100 still
    // passes.
    return t.size() == 3 && std::abs(t[0] - 0.09) < 0.011 && std::abs(t[1] - 0.19) < 0.011 &&
           std::abs(t[2] - 0.29) < 0.011;
  };
  std::vector<double> t = VolleyTimes(0.4);
  EXPECT_TRUE(near(t)) << t.size() << " " << (t.size() > 2 ? t[0] : 0) << " " << (t.size() > 2 ? t[1] : 0) << " " << (t.size() > 2 ? t[2] : 0);
  // Slowed: the same real-time spacing.
  Command(Cmd::useFreezeTime);
  // The second volley waits until time has slowed all the way. Shots timed in game time would then
  // spread out: at a scale of 0.5, for example, gaps of 0.1 s would become 0.2 s and fail the same
  // check.
  ASSERT_TRUE(RunUntil([] { return engine::Time::timeScale() == FreezeTimeController::MIN_TIME_SCALE; }, 2));
  t = VolleyTimes(0.4);
  EXPECT_TRUE(near(t)) << t.size() << " " << (t.size() > 2 ? t[0] : 0) << " " << (t.size() > 2 ? t[1] : 0) << " " << (t.size() > 2 ? t[2] : 0);
  // The plain box gives single shots.
  EventManager::DispatchEvent(E::GUN_NORMAL);
  Frame();
  // The cast is unchecked: it relies on the plain box giving a GunTrippleShot too, one that is set
  // to a single bullet.
  EXPECT_EQ(static_cast<GunTrippleShot*>(TheDrone()->gun())->numBullets, 1);
}

TEST_F(DroneGuns, AShotHurtsTheMonsterItMeetsAndBurstsOnce) {
  Open(LaneWith(R"({"kind": "Rival", "at": [0, 5], "numHealth": 2})"));
  Rival* rival = engine::GameObject::FindObjectOfType<Rival>();
  ASSERT_NE(rival, nullptr);
  EventManager::DispatchEvent(E::GUN_NORMAL);
  Command(Cmd::right);
  Frame();
  Command(Cmd::useDroneGun);
  ASSERT_TRUE(RunUntil([&] { return rival->NumHealth() < 2; }, 1));
  // The run stops at the first frame with health below 2, so exactly 1 means that the hit took a
  // single point.
  EXPECT_EQ(rival->NumHealth(), 1);
  EXPECT_EQ(Count(GameControllers::CameraController::SHAKE_HALF), 1);
}

TEST_F(DroneGuns, AForceWavePiercesARowOfMonstersAndBurstsAtTheTree) {
  Open(LaneWith(R"({"kind": "Rival", "at": [-2, 5]}, {"kind": "Rival", "at": [0, 5]}, {"kind": "Rival", "at": [2, 5]})"));
  EventManager::DispatchEvent(E::GUN_FORCE_FIELD);
  Command(Cmd::right);
  Frame();
  auto dead = [] {
    int n = 0;
    // Adds up the flags of monsters that are still objects in the world, so a killed one has to
    // stay findable for the count to reach three.
    for (auto* r : engine::GameObject::FindObjectsOfType<Rival>(true)) n += r->dead();
    return n;
  };
  Command(Cmd::useDroneGun);
  // The gun is used only once, so a wave that ended at its first monster would leave the count
  // short of three.
  ASSERT_TRUE(RunUntil([&] { return dead() == 3; }, 1.2));
  // Exactly three, so no monster goes through its boom twice while the wave passes.
  EXPECT_EQ(Count(Rival::DISABLE_MODE_BOMB_AFTER_BOOM), 3);
}

TEST_F(DroneGuns, APowerBallBurstsIntoTwelveOnce) {
  Open(LaneWith(""));
  EventManager::DispatchEvent(E::GUN_POWERBALL);
  Command(Cmd::right);
  Frame();
  Command(Cmd::useDroneGun);
  Run(0.1);
  BulletPowerballDroneGun* ball = engine::GameObject::FindObjectOfType<BulletPowerballDroneGun>();
  ASSERT_NE(ball, nullptr);
  // The ball is itself a BullletDroneGun and has not burst yet, so it is part of this count.
  const int before = FlyingShots();
  ball->Explode();
  // The second call must do nothing; a repeated burst would add 24 children instead of 12.
  ball->Explode();
  Frame();
  // The burst ball leaves the count and its children join it: with the ball alone in the air, 1 -
  // 1 + 12 = 12.
  EXPECT_EQ(FlyingShots(), before - 1 + 12);
  // The children leave along the burst's table, the axis ones fastest.
  float fastest = 0;
  // The ball and any other power ball are passed over, so only the speeds of plain shots, the
  // children, are compared.
  for (auto* b : engine::GameObject::FindObjectsOfType<BullletDroneGun>())
    if (b != ball && !dynamic_cast<BulletPowerballDroneGun*>(b)) fastest = std::max(fastest, glm::length(b->curVelocity()));
  EXPECT_NEAR(fastest, 18, 0.01f);
}

}  // namespace
