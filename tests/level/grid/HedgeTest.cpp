// Electric fences and their buttons: who holds a button down, the timed countdown in its
// bubbles, what a lowered fence lets through, and a fence rising where the mower stands.
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/widgets/TextMesh.h"
#include "foundation/GameElementsList.h"
#include "level/grid/Box.h"
#include "level/grid/ButtonHedge.h"
#include "level/grid/Hedge.h"
#include "level/grid/LevelDataController.h"
#include "level/hud/CloudGameObject.h"
#include "tests/level/LevelPlayFixture.h"

namespace {

namespace GEL = GameElementsList;
using Modules::Point;
using LDC = LevelDataController;

// The mower starts on row 1 (z = 4) left of a crate, the button is at (-3, 4) with a tree behind
// it, and a fence runs across row 2 (z = 3).
std::string Garden(bool withTimer) {
  return Lawn({"______", "______", "______", "......"}, {"......", "..X.T.", "HHHHHH", "......"}, 0, 1, "",
              std::string(R"({"kind": "HedgeButton", "at": [-3, 4], "withTimer": )") + (withTimer ? "true" : "false") +
                  R"(, "hedges": [[-6, 3], [-5, 3], [-4, 3], [-3, 3], [-2, 3], [-1, 3]]})");
}

class Fences : public LevelPlayFixture {
 protected:
  Hedges::ButtonHedge& Button() { return *engine::GameObject::FindObjectsOfType<Hedges::ButtonHedge>().front(); }
  static std::string Kind(int x, int z) {
    const std::string* k = LDC::root()->CellKind(Point(x, z));
    return k ? *k : "";
  }
  // Every fence cell is of this kind.
  static bool All(const char* kind) {
    for (int x = -6; x <= -1; ++x)
      if (Kind(x, 3) != kind) return false;
    return true;
  }
  std::string Bubble() {
    CloudGameObject* c = Button().countiersGUI.at(0);
    return c->gameObject()->activeSelf() ? c->label->text() : "hidden";
  }
  std::string LastSound() {
    auto* a = Button().audioSource;
    return a && a->clip() ? a->clip()->name() : "";
  }
  void Teleport(float x, float z) { Mower().transform().setPosition(glm::vec3(x, 0, z)); }
};

TEST_F(Fences, WithoutTimerTheyStayDownWhileAnythingIsOnTheButton) {
  Open(Garden(false));
  Run(0.2);
  EXPECT_TRUE(All(GEL::HEDGE));
  // The mower on the button alone: down while it stands there, up when it leaves.
  Teleport(-3, 4);
  Steps(2);
  EXPECT_TRUE(Button().active);
  EXPECT_TRUE(All(GEL::HEDGE_HIDE));
  EXPECT_EQ(LastSound(), "Audio/AroundWorld/SpecialEffects/STONE_SLIDE");
  Teleport(-6, 4);
  Steps(2);
  EXPECT_FALSE(Button().active);
  EXPECT_TRUE(All(GEL::HEDGE));
  EXPECT_EQ(LastSound(), "Audio/AroundWorld/SpecialEffects/STONE_SLIDE_REVERSE");

  // A crate pushed onto it keeps them down after the mower has gone.
  Command(Cmd::right);
  ASSERT_TRUE(RunUntil([&] { return Button().active; }, 3));
  Run(0.5);
  EXPECT_EQ(Button().colliders.size(), 1u);
  Teleport(-6, 5);
  Steps(2);
  EXPECT_TRUE(All(GEL::HEDGE_HIDE));
  // A crate that goes without leaving (broken, sunk) no longer holds the button.
  Box* box = engine::GameObject::FindObjectsOfType<Box>().front();
  box->gameObject()->SetActive(false);
  Steps(1);
  EXPECT_FALSE(Button().active);
  EXPECT_TRUE(All(GEL::HEDGE));
}

TEST_F(Fences, WithTimerTheBubblesCountDownAndACrateLeftOnRestartsTheCount) {
  Open(Garden(true));
  Run(0.2);
  EXPECT_EQ(Bubble(), "hidden");
  Teleport(-3, 4);
  Steps(1);
  Teleport(-6, 4);  // off at once: the count goes on
  std::vector<std::string> seen = {Bubble()};
  for (int s = 1; s <= 4; ++s) {
    Run(1);
    seen.push_back(Bubble());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"5", "4", "3", "2", "1"}));
  EXPECT_TRUE(All(GEL::HEDGE_HIDE));
  Run(1.05);
  EXPECT_EQ(Bubble(), "hidden");
  EXPECT_TRUE(All(GEL::HEDGE));

  Command(Cmd::right);
  ASSERT_TRUE(RunUntil([&] { return Button().active; }, 3));
  Run(4.9);
  EXPECT_EQ(Bubble(), "1");
  Run(0.2);
  // Still held: lowered again, the count starts over, the fence never rose.
  EXPECT_EQ(Bubble(), "5");
  EXPECT_TRUE(All(GEL::HEDGE_HIDE));
  EXPECT_EQ(LastSound(), "Audio/AroundWorld/SpecialEffects/STONE_SLIDE");
  // The crate breaks on it: the count ends and the fence rises instead of starting over.
  Command(Cmd::left);
  engine::GameObject::FindObjectsOfType<Box>().front()->gameObject()->SetActive(false);
  Run(5.1);
  EXPECT_EQ(Bubble(), "hidden");
  EXPECT_TRUE(All(GEL::HEDGE));
}

TEST_F(Fences, ALoweredFenceLetsWalkersAndCratesThroughAndARisingOnePushesOut) {
  Open(Garden(true));
  Run(0.2);
  EXPECT_FALSE(LDC::AccessToMovePoint(Point(-5, 3), false));
  EXPECT_FALSE(LDC::AccessToMovePoint(Point(-5, 3), true));
  Teleport(-3, 4);
  Steps(1);
  EXPECT_TRUE(LDC::AccessToMovePoint(Point(-5, 3), false));
  EXPECT_TRUE(LDC::AccessToMovePoint(Point(-5, 3), true));
  EXPECT_FALSE(engine::GameObject::FindObjectsOfType<Hedges::Hedge>().front()->wall->enabled());
  // The mower waits on the fence's line, a little off its middle, until it rises.
  Teleport(-5.1f, 3.2f);
  Run(5.2);
  EXPECT_TRUE(All(GEL::HEDGE));
  EXPECT_FALSE(LDC::AccessToMovePoint(Point(-5, 3), false));
  EXPECT_EQ(Mower().GetPoint(), Point(-5, 4));  // out the side it stood nearest to
  EXPECT_FLOAT_EQ(Position().z, 4);
}

}  // namespace
