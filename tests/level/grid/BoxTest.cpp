// Crates on the lawn: what a push of the mower does to them, how water and mud take them, an
// explosion's shove, and what they tell monsters and walkers that run into them.
#include <cmath>
#include <functional>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Particles.h"
#include "foundation/GameElementsList.h"
#include "level/grid/Box.h"
#include "level/grid/BoxController.h"
#include "level/grid/IAnimalWalking.h"
#include "level/grid/IExplosionWavePart.h"
#include "level/grid/IRival.h"
#include "level/grid/LevelDataController.h"
#include "level/grid/Water.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

namespace GEL = GameElementsList;
using GameControllers::BoxController;
using Modules::Point;

class Boxes : public LevelPlayFixture {
 protected:
  // The crate's moves of each physics step along one axis until it stops; the tween's last step
  // takes what is left, so it is dropped.
  std::vector<float> Strides(Box& box, int axis) {
    std::vector<float> out;
    for (int i = 0; i < 40; ++i) {
      const float before = box.transform().position()[axis];
      Steps(1);
      const float moved = box.transform().position()[axis] - before;
      if (moved == 0 && !out.empty()) break;
      if (moved != 0) out.push_back(moved);
    }
    if (!out.empty()) out.pop_back();
    return out;
  }
  static Box* BoxNamed(const std::string& name) {
    for (Box* b : engine::GameObject::FindObjectsOfType<Box>(true))
      if (b->gameObject()->name() == name) return b;
    return nullptr;
  }
  static std::string Kind(int x, int z) {
    const std::string* k = LevelDataController::root()->CellKind(Point(x, z));
    return k ? *k : "";
  }
};

// One row: the mower starts on the left and drives right into the crate at x = -4.
struct PushCase {
  const char* name;
  const char* ground;
  const char* blocks;
  int numFailsBoxes;
  std::string objects;
  int endX;        // where the crate stands at the end; 99: gone
  int failsLeft;   // the allowance after it
  int failEvents;  // "BoxController_FAIL_LEVEL" sent
};

TEST_F(Boxes, WhatOnePushAlongTheRowDoes) {
  const PushCase cases[] = {
      {"head-on, cell by cell up to the border", "______", "..X..#", 0, "", -2, 0, 0},
      {"tree", "______", "..XT.#", 0, "", -4, 0, 0},
      {"other box", "______", "..XX.#", 0, "", -4, 0, 0},
      {"lawn's edge", "___", "..X", 0, "", -4, 0, 0},
      {"water counts", "____w_", "..X..#", 1, "", 99, 0, 0},
      {"water past the allowance", "____w_", "..X..#", 0, "", 99, 0, 1},
      {"water that does not count", "____w_", "..X..#", 0, R"({"kind": "Water", "at": [-2, 5], "failBox": false})", 99,
       0, 0},
      {"mud", "___m__", "..X..#", 1, "", -3, 0, 0},
  };
  for (const PushCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string grass(std::string(c.ground).size(), '.');
    Open(Lawn({c.ground, grass}, {c.blocks, std::string(grass.size(), ' ')}, 0, 0,
              "\"numFailsBoxes\": " + std::to_string(c.numFailsBoxes), c.objects));
    Box* box = BoxNamed("Box x=-4; z=5");
    ASSERT_NE(box, nullptr);
    Command(Cmd::right);
    Run(3);
    EXPECT_EQ(BoxController::NumAvailableFails, c.failsLeft);
    EXPECT_EQ(Count(BoxController::FAIL_LEVEL), c.failEvents);
    if (c.endX == 99) {
      // Sunk: box and water are gone, the cell is plain ground the mower drove over.
      EXPECT_FALSE(box->gameObject()->activeInHierarchy());
      EXPECT_EQ(Kind(-2, 5), GEL::FREE);
      EXPECT_EQ(Kind(-4, 5), GEL::FREE);
      EXPECT_GT(Position().x, -2.5f);
      EXPECT_GE(store_.GetInt("DROP"), 1);
      ASSERT_NE(Water::Spray(), nullptr);
      EXPECT_TRUE(Water::Spray()->activeSelf());
      EXPECT_NEAR(Water::Spray()->transform().position().x, -2, 1e-4);
      continue;
    }
    EXPECT_TRUE(box->gameObject()->activeInHierarchy());
    EXPECT_EQ(Point::GetPoint(box->transform().position()), Point(c.endX, 5));
    EXPECT_EQ(Kind(c.endX, 5), GEL::BOX);
    if (c.endX != -4) {
      EXPECT_EQ(Kind(-4, 5), GEL::FREE);
    }
    EXPECT_EQ(box->destroyed, std::string(c.ground).find('m') != std::string::npos);
    // The mower presses on where the crate stands.
    EXPECT_LT(Position().x, static_cast<float>(c.endX) - 0.7f);
  }
}

TEST_F(Boxes, APushMovesTheCrateAtTwiceTheMowersSpeedAndTakesItsCellAtOnce) {
  Open(Lawn({"______", "......"}, {"..X..#", "......"}, 0, 0));
  Box* box = BoxNamed("Box x=-4; z=5");
  Command(Cmd::right);
  ASSERT_TRUE(RunUntil([&] { return box->correctInProcess; }, 2));
  EXPECT_EQ(Kind(-3, 5), GEL::BOX);
  EXPECT_EQ(Kind(-4, 5), GEL::FREE);
  EXPECT_EQ(box->pointSubject, Point(-5, 5));
  EXPECT_NEAR(box->speed, 4.6f, 1e-3);
  const std::vector<float> strides = Strides(*box, 0);
  ASSERT_GE(strides.size(), 3u);
  for (float s : strides) EXPECT_NEAR(s, 9.2f * 0.02f, 1e-4);
  EXPECT_FLOAT_EQ(box->transform().position().x, -3);
  EXPECT_FALSE(box->correctInProcess);
}

TEST_F(Boxes, ACornerTouchPushesNothing) {
  Open(Lawn({"______", "______", "......"}, {"......", "..X..#", "......"}, 0, 0));
  Box* box = BoxNamed("Box x=-4; z=4");
  // Half a row up: the mower's cell is (-6, 5), its side still meets the crate's corner.
  Mower().transform().setPosition(glm::vec3(-6, 0, 4.62f));
  Command(Cmd::right);
  Run(1.5);
  EXPECT_EQ(Point::GetPoint(box->transform().position()), Point(-4, 4));
  EXPECT_LT(Position().x, -4.7f);  // held by the crate all along
  EXPECT_EQ(Kind(-4, 4), GEL::BOX);
}

TEST_F(Boxes, AHeldPushGoesTheMomentTheWayFrees) {
  Open(Lawn({"______", "......"}, {"..XX.#", "......"}, 0, 0));
  Box* first = BoxNamed("Box x=-4; z=5");
  Box* second = BoxNamed("Box x=-3; z=5");
  Command(Cmd::right);
  Run(1);
  ASSERT_EQ(Point::GetPoint(first->transform().position()), Point(-4, 5));
  second->destroy();
  EXPECT_EQ(Kind(-3, 5), GEL::FREE);
  Frame();
  EXPECT_TRUE(first->correctInProcess);
  EXPECT_EQ(Kind(-3, 5), GEL::BOX);
}

TEST_F(Boxes, AStuckCrateMovesNoMore) {
  // Mud under the crate's row: a push down from above settles it there.
  Open(Lawn({"______", "______", "__m___", "......"}, {"......", "..X..#", "......", "......"}, 0, 0));
  Box* box = BoxNamed("Box x=-4; z=4");
  ASSERT_TRUE(box->MoveToPoint(Point(-4, 3), 4.6f));
  Run(1);
  EXPECT_TRUE(box->destroyed);
  EXPECT_EQ(Point::GetPoint(box->transform().position()), Point(-4, 3));
  EXPECT_FALSE(box->MoveToPoint(Point(-3, 3), 4.6f));
  EXPECT_FALSE(box->MoveBoxAfterExplosionContact(Point(1, 0)));
}

// Something of combat's that runs into a crate: a trigger body with one of its interfaces.
struct Stub : engine::Component, IRival, IAnimalWalking, IExplosionWavePart {
  int back = 0, lastPoint = 0, paused = 0;
  Point impulse{1, 0};
  void goToLastPoint() override { ++back; }
  void Damage(int8_t, bool) override {}
  bool isBoss() const override { return false; }
  void selectLastPointAndGo() override { ++lastPoint; }
  void pause() override { ++paused; }
  Point GetVectorImpulse() override { return impulse; }
};

Stub* Visitor(const char* tag, glm::vec3 at) {
  auto* g = engine::GameObject::Create(tag);
  g->setTag(tag);
  g->transform().setPosition(at);
  g->AddComponent<engine::Rigidbody>()->isKinematic = true;
  g->AddComponent<engine::BoxCollider>(glm::vec3(0.5f), glm::vec3(0, 0.25f, 0))->isTrigger = true;
  return g->AddComponent<Stub>();
}

TEST_F(Boxes, MonstersAndWalkersTurnBackAndAnExplosionShovesOneCell) {
  Open(Lawn({"______", "______", "......"}, {"......", "..X.X#", "......"}, 0, 0, "",
            R"({"kind": "DestructibleBox", "at": [-2, 4], "numHitPoint": 2})"));
  Box* plain = BoxNamed("Box x=-4; z=4");
  Box* strapped = BoxNamed("BoxDistr x=-2; z=4");
  ASSERT_NE(strapped, nullptr);
  Run(0.2);
  Stub* rival = Visitor(GEL::RIVAL, glm::vec3(-4, 0, 4));
  Stub* walker = Visitor(GEL::DESCTRUCTIBLE_DYNAMICAL_OBJECT, glm::vec3(-4, 0, 4));
  Stub* blast = Visitor(GEL::EXPLOSION, glm::vec3(-4, 0, 4));
  blast->impulse = Point(0, 1);
  Steps(1);
  EXPECT_EQ(rival->back, 1);
  EXPECT_EQ(walker->lastPoint, 1);
  EXPECT_TRUE(plain->correctInProcess);
  EXPECT_EQ(Kind(-4, 5), GEL::BOX);
  const std::vector<float> strides = Strides(*plain, 2);
  ASSERT_GE(strides.size(), 3u);
  for (float s : strides) EXPECT_NEAR(s, 8 * 0.02f, 1e-4);
  EXPECT_FLOAT_EQ(plain->transform().position().z, 5);

  // A crate that breaks is not shoved.
  Visitor(GEL::EXPLOSION, glm::vec3(-2, 0, 4));
  Steps(5);
  EXPECT_FALSE(strapped->correctInProcess);
  EXPECT_EQ(Point::GetPoint(strapped->transform().position()), Point(-2, 4));
}

}  // namespace
