// Portals: the mower comes out on the exit, a crate comes out there and slides one cell more the
// way it was pushed, a monster passes untouched.
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/GameElementsList.h"
#include "level/grid/Box.h"
#include "level/grid/LevelDataController.h"
#include "level/grid/Portal.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

namespace GEL = GameElementsList;
using Modules::Point;

// Portal A at (-4, 5) leads to (-2, 3); portal B at (-3, 4) to (-6, 3). A crate waits at (-5, 4).
std::string Gates(int startRow) {
  return Lawn(
      {"_______", "_______", "_______", "......."}, {"......#", ".X....#", "......#", "......."}, 0, startRow, "",
      R"({"kind": "Portal", "at": [-4, 5], "exit": [-2, 3]}, {"kind": "Portal", "at": [-3, 4], "exit": [-6, 3]})");
}

class Portals : public LevelPlayFixture {
 protected:
  static Portal* At(int x, int z) {
    for (Portal* p : engine::GameObject::FindObjectsOfType<Portal>())
      if (Point::GetPoint(p->transform().position()) == Point(x, z)) return p;
    return nullptr;
  }
  static bool Sounded(Portal* p) { return p->audioSource->isPlaying(); }
};

TEST_F(Portals, TheMowerComesOutOnTheExitAndDrivesOn) {
  Open(Gates(0));
  Command(Cmd::right);
  ASSERT_TRUE(RunUntil([&] { return Position().z < 4; }, 2));
  EXPECT_FLOAT_EQ(Position().z, 3);
  EXPECT_NEAR(Position().x, -2, 0.1f);
  EXPECT_TRUE(Sounded(At(-4, 5)));
  Run(1);
  EXPECT_GT(Position().x, -1.0f);  // still heading right, up to the fence of trees
  EXPECT_FLOAT_EQ(Position().z, 3);
}

TEST_F(Portals, ACrateComesOutOnTheExitAndSlidesOneCellOn) {
  Open(Gates(1));
  Box* box = engine::GameObject::FindObjectsOfType<Box>().front();
  Command(Cmd::right);
  ASSERT_TRUE(RunUntil([&] { return box->transform().position().z < 3.5f; }, 3));
  const float y = box->transform().position().y;
  EXPECT_FLOAT_EQ(box->transform().position().x, -6);  // placed on the exit, at its own height
  EXPECT_TRUE(box->correctInProcess);
  ASSERT_TRUE(RunUntil([&] { return !box->correctInProcess; }, 1));
  EXPECT_EQ(Point::GetPoint(box->transform().position()), Point(-5, 3));
  EXPECT_FLOAT_EQ(box->transform().position().y, y);
  EXPECT_EQ(*LevelDataController::root()->CellKind(Point(-5, 3)), GEL::BOX);
  EXPECT_EQ(*LevelDataController::root()->CellKind(Point(-3, 4)), GEL::FREE);
  EXPECT_TRUE(Sounded(At(-3, 4)));
}

TEST_F(Portals, ACrateNeverPushedJumpsTheNextCellAtOnce) {
  Open(Gates(3));
  Run(0.2);
  Box* box = engine::GameObject::FindObjectsOfType<Box>().front();
  box->lastVectorMoving = glm::vec3(0, 0, -1);
  ASSERT_EQ(box->speed, 0);
  box->transform().setPosition(glm::vec3(-3, 0, 4));
  Steps(3);
  EXPECT_EQ(Point::GetPoint(box->transform().position()), Point(-6, 2));
}

TEST_F(Portals, AMonsterPassesUntouchedAndSilently) {
  Open(Gates(3));
  auto* g = engine::GameObject::Create("Monster");
  g->setTag(GEL::RIVAL);
  g->transform().setPosition(glm::vec3(-4, 0, 5));
  g->AddComponent<engine::Rigidbody>()->isKinematic = true;
  g->AddComponent<engine::BoxCollider>(glm::vec3(0.6f), glm::vec3(0, 0.3f, 0));
  Steps(3);
  EXPECT_EQ(g->transform().position(), glm::vec3(-4, 0, 5));
  EXPECT_FALSE(Sounded(At(-4, 5)));
}

}  // namespace
