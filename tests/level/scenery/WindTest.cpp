// Wind: when the gusts blow, what they add to the mower's speed inside the strip, and the snap
// back onto the grid on leaving it.
#include <cmath>

#include "engine/physics/Collider.h"
#include "level/scenery/Wind.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

// A border row along the top, the strip of wind a cell wide at (-3, 4).
std::string Windy(const std::string& wind) {
  return Lawn({"______", "______", "______", "......"}, {"######", "......", "......", "......"}, 0, 1, "",
              R"({"kind": "Wind", "at": [-3, 4], )" + wind + "}");
}

class Gusts : public LevelPlayFixture {
 protected:
  Wind& TheWind() { return *engine::GameObject::FindObjectsOfType<Wind>().front(); }
};

TEST_F(Gusts, TheFirstBlowsAfterTheDelayToStartThenEveryFourSeconds) {
  Open(Windy(R"("size": [1, 1, 1], "delayToStartAnimation": 2)"));
  Run(5);
  EXPECT_FALSE(TheWind().blowing()) << "no gust before the first move";
  Command(Cmd::up);
  const float t0 = engine::Time::time();
  std::vector<float> on, off;
  bool was = false;
  while (engine::Time::time() - t0 < 8.5f) {
    Steps(1);
    if (TheWind().blowing() != was) {
      was = !was;
      (was ? on : off).push_back(engine::Time::time() - t0);
    }
  }
  ASSERT_EQ(on.size(), 2u);
  ASSERT_GE(off.size(), 1u);
  const float step = 0.021f;
  EXPECT_NEAR(on[0], 3.4f, step);
  EXPECT_NEAR(off[0], 5.0f, 2 * step);
  EXPECT_NEAR(on[1], 7.4f, 4 * step);  // 1 s calm, then 1.4 s into the next gust
}

TEST_F(Gusts, InsideTheStripTheMowerIsPushedAndNotSnappedWhenTheGustEnds) {
  Open(Lawn({"______", "______", "......"}, {"######", "......", "......"}, 3, 1, "",
            R"({"kind": "Wind", "at": [-3, 4], "size": [1, 1, 1], "delayOnAnimation": 0.5})"));
  Command(Cmd::up);  // into the border: pressed against it inside the strip
  ASSERT_TRUE(RunUntil([&] { return TheWind().blowing(); }, 2));
  Steps(2);
  EXPECT_NEAR(Move().rBodyVelocity().z, 4.6f - 2, 1e-3);
  EXPECT_EQ(TheWind().pushed(), 1u);
  const float z = Position().z;
  ASSERT_TRUE(RunUntil([&] { return !TheWind().blowing(); }, 3));
  Steps(1);
  EXPECT_NEAR(Move().rBodyVelocity().z, 4.6f, 1e-3);
  EXPECT_FLOAT_EQ(Position().z, z);
  EXPECT_NE(z, std::nearbyint(z));
}

TEST_F(Gusts, DrivingOutOfABlowingStripSnapsToTheCell) {
  Open(Windy(R"("size": [1, 1, 1], "delayOnAnimation": 0.3, "delayToStartAnimation": 0)"));
  Command(Cmd::up);
  ASSERT_TRUE(RunUntil([&] { return TheWind().blowing(); }, 2));
  Command(Cmd::right);
  ASSERT_TRUE(RunUntil([&] { return TheWind().pushed() == 1; }, 2));
  EXPECT_NEAR(Move().rBodyVelocity().z, -2, 1e-3);
  ASSERT_TRUE(RunUntil([&] { return TheWind().pushed() == 0; }, 2));
  EXPECT_TRUE(TheWind().blowing());
  EXPECT_FLOAT_EQ(Position().x, std::nearbyint(Position().x));
  EXPECT_FLOAT_EQ(Position().z, 3);  // blown a little under a cell down on the way through
  EXPECT_FLOAT_EQ(Move().rBodyVelocity().z, 0);
}

}  // namespace
