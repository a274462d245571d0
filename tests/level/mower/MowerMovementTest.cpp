// The mower on the lawn: turning over six physics steps, snapping to the cell, speeds on sand
// and in slow motion, bumping into a tree, and the camera following within its limits.
#include <cmath>

#include "level/flow/CameraController.h"
#include "level/mower/MoveControllerEvents.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

// Drives a mower over small generated lawns and checks its position, velocity and yaw after
// counted physics steps or short runs. Each test opens a lawn, sends direction commands and reads
// the state back through Move(), Position() and Yaw(). The counts matter because a command already
// performs the first step of a turn. Some tests also set the speed inputs, the time scale or the
// mower's position directly.
const std::string kOpen = Lawn({"_.........", "_.........", "_.........", "_........."},
                               {"..........", "..........", "..........", ".........."}, 0, 2);

class MowerMovement : public LevelPlayFixture {};

TEST_F(MowerMovement, ATurnStopsForTwoStepsAndTurnsTheModelOverSix) {
  Open(kOpen);
  Command(Cmd::right);  // starts along +x, facing right already
  Steps(12);
  const glm::vec3 before = Position();
  EXPECT_NEAR(Move().rBodyVelocity().x, 4.6f, 1e-4);
  Command(Cmd::up);
  // The command is the turn's first step: the snap, then no velocity until its third step.
  EXPECT_FLOAT_EQ(Position().x, std::nearbyint(before.x));
  EXPECT_FLOAT_EQ(Position().z, std::nearbyint(before.z));
  EXPECT_EQ(Move().rBodyVelocity(), glm::vec3(0));
  // The yaw falls 15 degrees a step from 360: 345 after the command, 285 after four more steps,
  // 270 after the fifth, where it stays.
  EXPECT_NEAR(Yaw(), 360 - 15, 1e-3);
  Steps(1);
  EXPECT_EQ(Move().rBodyVelocity(), glm::vec3(0));
  Steps(1);
  EXPECT_NEAR(Move().rBodyVelocity().z, 4.6f, 1e-4);
  EXPECT_FLOAT_EQ(Move().rBodyVelocity().x, 0);
  Steps(2);
  EXPECT_NEAR(Yaw(), 360 - 75, 1e-3);
  Steps(1);
  EXPECT_NEAR(Yaw(), 270, 1e-3);
  Steps(3);
  EXPECT_NEAR(Yaw(), 270, 1e-3);
  EXPECT_GT(Position().z, std::nearbyint(before.z) + 0.1f);
}

TEST_F(MowerMovement, TurningFromUpToRightGoesThroughThreeSixty) {
  Open(kOpen);
  Command(Cmd::up);
  Steps(10);
  ASSERT_NEAR(Yaw(), 270, 1e-3);
  Command(Cmd::right);
  Steps(1);
  // Two steps so far, the command's own and this one. The turn climbs through 360 instead of
  // falling back 270 degrees, and ends at 0.
  EXPECT_NEAR(Yaw(), 270 + 30, 1e-3);  // +15 per step
  Steps(8);
  EXPECT_NEAR(Yaw(), 0, 1e-3);
}

TEST_F(MowerMovement, AReversalDoesNotSnap) {
  Open(kOpen);
  Command(Cmd::right);
  Steps(13);
  const float x = Position().x;
  // The mower must be between cells, or the next check could not tell a skipped snap from one that
  // changed nothing.
  ASSERT_NE(x, std::nearbyint(x));
  Command(Cmd::left);
  EXPECT_FLOAT_EQ(Position().x, x);
  Steps(3);
  EXPECT_LT(Move().rBodyVelocity().x, 0);
}

TEST_F(MowerMovement, SpeedsOfTheModes) {
  Open(kOpen);
  Command(Cmd::right);
  auto& m = Move();
  struct Case {
    bool middle;
    float coef;
    glm::vec3 wind;
    const char* heading;
    glm::vec3 velocity;
  };
  const Case cases[] = {
      {false, 1, glm::vec3(0), "rotateRight", {4.6f, 0, 0}},
      {true, 1, glm::vec3(0), "rotateRight", {0.46f, 0, 0}},
      {false, 1.5f, glm::vec3(0), "rotateRight", {6.9f, 0, 0}},
      {true, 1.5f, glm::vec3(0), "rotateRight", {0.69f, 0, 0}},
      {false, 1, glm::vec3(0, 0, -2), "rotateUp", {0, 0, 2.6f}},
  };
  // The rows share one mower: only the last changes the heading, and seven steps see its six-step
  // turn out. The velocity is read without a step in between, so it must be up to date once
  // SetWindForce returns. middleMode gives a tenth, 4.6 * 1.5 * 0.1 = 0.69, and wind adds along
  // the heading, 4.6 - 2 = 2.6.
  for (const Case& c : cases) {
    if (c.heading != m.GetCurrentVector()) {
      EventManager::DispatchEvent(c.heading);
      Steps(7);
    }
    m.middleMode = c.middle;
    m.accelerationCoef = c.coef;
    m.SetWindForce(c.wind);
    EXPECT_NEAR(m.rBodyVelocity().x, c.velocity.x, 1e-4) << c.middle << " " << c.coef;
    EXPECT_NEAR(m.rBodyVelocity().z, c.velocity.z, 1e-4) << c.middle << " " << c.coef;
  }
}

TEST_F(MowerMovement, OnSandTheMowerCrawlsAndSpeedsUpAfter) {
  Open(Lawn({"_.s......."}, {".........."}, 0, 0));
  Command(Cmd::right);
  ASSERT_TRUE(RunUntil([&] { return Move().middleMode; }, 2));
  EXPECT_NEAR(Move().rBodyVelocity().x, 0.46f, 1e-4);
  ASSERT_TRUE(RunUntil([&] { return !Move().middleMode; }, 10));
  EXPECT_NEAR(Move().rBodyVelocity().x, 4.6f, 1e-4);
  // The sand is column 2, so full speed may return only past its far edge at 2.5.
  EXPECT_GT(Position().x, kLeft + 2.5f);
}

TEST_F(MowerMovement, SlowMotionKeepsTheRealTimeSpeed) {
  Open(kOpen);
  Command(Cmd::right);
  Steps(5);
  engine::Time::setTimeScale(0.1f);
  EventManager::DispatchEvent(MoveControllerEvents::UPDATE_VELOCITY);
  EXPECT_NEAR(Move().rBodyVelocity().x, 46.0f, 1e-3);
  Steps(5);  // steps left over from the old scale run first
  const float x = Position().x;
  Steps(25);  // half a real second
  // The body's speed is divided by the scale, 4.6 / 0.1 = 46. Half a real second is 0.05 s of game
  // time, and 46 * 0.05 = 2.3, the same distance as at normal speed.
  EXPECT_NEAR(Position().x - x, 2.3f, 0.05f);
}

TEST_F(MowerMovement, AtTimeScaleZeroTheLastSpeedStays) {
  Open(kOpen);
  Command(Cmd::right);
  Steps(5);
  engine::Time::setTimeScale(0);
  EventManager::DispatchEvent(MoveControllerEvents::UPDATE_VELOCITY);
  Move().SetWindForce(glm::vec3(0));
  // Dividing 4.6 by a scale of 0 would give infinity, so the event and SetWindForce must both
  // leave the old speed alone.
  EXPECT_TRUE(std::isfinite(Move().velocity));
  EXPECT_NEAR(Move().rBodyVelocity().x, 4.6f, 1e-4);
  engine::Time::setTimeScale(1);
}

TEST_F(MowerMovement, TheSnapAfterAContactFollowsTheHeading) {
  Open(kOpen);
  Command(Cmd::right);
  Steps(12);
  // Early in a turn the velocity is zero; the heading still says which axis is across.
  Command(Cmd::up);
  ASSERT_EQ(Move().rBodyVelocity(), glm::vec3(0));
  Mower().transform().setPosition(glm::vec3(-3.3f, 0, 3.4f));
  Move().correctPosition(true);
  // Heading up, x is the axis across and rounds from -3.3 to -3 while z keeps its 3.4; heading
  // right, further down, z rounds to 3 instead.
  EXPECT_FLOAT_EQ(Position().x, -3.0f);
  EXPECT_FLOAT_EQ(Position().z, 3.4f);
  Command(Cmd::right);
  Steps(2);
  Mower().transform().setPosition(glm::vec3(-3.3f, 0, 3.4f));
  Move().correctPosition(true);
  EXPECT_FLOAT_EQ(Position().x, -3.3f);
  EXPECT_FLOAT_EQ(Position().z, 3.0f);
}

TEST_F(MowerMovement, ATreeStopsTheMower) {
  Open(Lawn({"_.._......", ".........."}, {"...T......", ".........."}, 0, 0));
  Command(Cmd::right);
  Run(3);
  // The tree stands in column 3: the mower must halt about 0.8 short of it, yet have reached
  // column 2.
  EXPECT_LT(Position().x, kLeft + 3 - 0.8f + 0.01f);
  EXPECT_GT(Position().x, kLeft + 2 - 0.01f);
  // Turning back, it goes on.
  Command(Cmd::left);
  Run(0.5);
  EXPECT_LT(Position().x, kLeft + 1.5f);
}

TEST_F(MowerMovement, CameraFollowsWithinItsLimits) {
  // z pinned at -5.8, x free between -6 and 2.
  Open(Lawn({"_.........", ".........."}, {"..........", ".........."}, 0, 0,
            "\"minXBorder\": -6, \"maxXBorder\": 2, \"minZBorder\": -5.8, \"maxZBorder\": -5.8"));
  auto* cam = engine::GameObject::FindObjectOfType<GameControllers::CameraController>();
  ASSERT_NE(cam, nullptr);
  Command(Cmd::right);
  Run(1);
  const glm::vec3 p = cam->transform().position();
  EXPECT_FLOAT_EQ(p.z, -5.8f);
  EXPECT_NEAR(p.x, Position().x - cam->diffX(), 0.5f);
  Run(2);
  EXPECT_FLOAT_EQ(cam->transform().position().x, 2.0f);
  EXPECT_FLOAT_EQ(cam->transform().position().z, -5.8f);
}

TEST_F(MowerMovement, CameraWithEqualLimitsNeverFollows) {
  Open(Lawn({"_........."}, {".........."}, 0, 0,
            "\"minXBorder\": -4, \"maxXBorder\": -4, \"minZBorder\": -3, \"maxZBorder\": -3"));
  auto* cam = engine::GameObject::FindObjectOfType<GameControllers::CameraController>();
  const glm::vec3 start = cam->transform().position();
  Command(Cmd::right);
  Run(1);
  // Equal limits on both axes leave no room to move, so following must not start at all, rather
  // than start and be clamped.
  EXPECT_FALSE(cam->startingFollow());
  EXPECT_EQ(cam->transform().position(), start);
}

}  // namespace
