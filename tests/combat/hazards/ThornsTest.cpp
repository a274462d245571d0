// Thorn traps: what the mower pays and what lowers a trap, the grid's kinds and thorn spots
// (only a trap's own spot goes back, a covered kind comes back, spots a box took are passed over,
// more traps than spots), the vent, and the cells thorns keep off.
#include <algorithm>

#include "combat/abilities/ForceFieldBlue.h"
#include "combat/hazards/AutoCreatorThorns.h"
#include "combat/hazards/Thorns.h"
#include "foundation/GameEvents.h"
#include "foundation/ObjectsPool.h"
#include "level/grid/LevelDataController.h"
#include "level/mower/AudioController.h"
#include "tests/combat/HazardPlay.h"

namespace {

using LDC = LevelDataController;
using Modules::Point;
namespace GEL = GameElementsList;

class ThornTraps : public HazardPlay {
 protected:
  Thorns* Trap() {
    engine::GameObject* g = pool_.createObject(Thorns::Template());
    return g ? g->GetComponent<Thorns>() : nullptr;
  }
  static std::string Kind(int x, int z) {
    const std::string* k = LDC::root()->CellKind(Point(x, z));
    return k ? *k : "";
  }
  static size_t Spots() { return LDC::PointsForThorns.size(); }
  static bool Listed(int x, int z) {
    const auto& l = LDC::PointsForThorns;
    return std::find(l.begin(), l.end(), Point(x, z)) != l.end();
  }
  static bool NoDuplicates() {
    auto l = LDC::PointsForThorns;
    std::sort(l.begin(), l.end(), [](const Point& a, const Point& b) { return a.x != b.x ? a.x < b.x : a.z < b.z; });
    return std::adjacent_find(l.begin(), l.end()) == l.end();
  }
  int Raised() {
    int n = 0;
    for (Thorns* t : All<Thorns>()) n += t->activeState();
    return n;
  }
  ObjectsPool pool_;
};

// Two rows of grass over a free row; the vent's cell is (-3, 3).
std::string Garden(const std::string& objects = "") {
  return Lawn({"......", "......", "______"}, {"......", "......", "......"}, 0, 2, "", objects);
}

TEST_F(ThornTraps, AMowerDrivingIntoATrapPaysAFifthAndTheTrapSinks) {
  Open(Garden());
  Thorns* t = Trap();
  t->Activate(glm::vec3(-4, 0, 3));
  Run(0.4);  // risen, its trigger live
  StartPlay(Cmd::right);
  const int sounds = Mower().audioController()->clipsPlayed;
  ASSERT_TRUE(RunUntil([&] { return !t->activeState(); }, 2));
  EXPECT_FLOAT_EQ(Tank(), 0.8f);
  EXPECT_GT(Mower().audioController()->clipsPlayed, sounds);  // the driftwood knock
  EXPECT_EQ(Kind(-4, 3), GEL::FREE);
  Run(0.5);
  EXPECT_FALSE(t->gameObject()->activeSelf());  // sunk and back in the pool
}

TEST_F(ThornTraps, TheBlueFieldLowersATrapForNothingAndATrapLoweredTwiceGivesItsSpotBackOnce) {
  Open(Garden());
  LDC::InitPosForThorn();
  const size_t spots = Spots();
  Thorns* t = Trap();
  ASSERT_TRUE(t->Activate());
  const Point at = t->point();
  EXPECT_EQ(Spots(), spots - 1);
  EXPECT_EQ(Kind(at.x, at.z), GEL::THORNS);
  EventManager::DispatchEvent(Powerups::ForceFieldBlue::ACTIVATE);
  Run(0.4);
  // The shielded mower drives in: the trap is lowered by the touch and by the contact rule.
  Place(static_cast<float>(at.x), static_cast<float>(at.z));
  Steps(2);
  EXPECT_FALSE(t->activeState());
  EXPECT_EQ(Tank(), 1.0f);
  t->Deactivate();
  EXPECT_EQ(Spots(), spots);
  EXPECT_TRUE(NoDuplicates());
  EXPECT_EQ(Kind(at.x, at.z), GEL::FREE);  // the mower cut the grass there meanwhile

  // Uncut grass under a trap is grass again when it sinks.
  Thorns* u = Trap();
  u->Activate(glm::vec3(-1, 0, 5));
  EXPECT_EQ(Kind(-1, 5), GEL::THORNS);
  u->Deactivate();
  EXPECT_EQ(Kind(-1, 5), GEL::GRASS);
}

TEST_F(ThornTraps, AVentsTrapOnACellThatIsNoSpotGivesNothingBack) {
  Open(Garden(R"({"kind": "ExceptionThorns", "points": [[-3, 3]]})"));
  Run(0.1);
  LDC::InitPosForThorn();
  ASSERT_FALSE(Listed(-3, 3));
  const size_t spots = Spots();
  Thorns* t = Trap();
  t->ActivateToPos(glm::vec3(-3, 0, 3), 2);
  EXPECT_EQ(Kind(-3, 3), GEL::THORNS);
  Run(2.5);  // rises, stands its 2 s, sinks
  EXPECT_FALSE(t->activeState());
  EXPECT_FALSE(Listed(-3, 3));
  EXPECT_EQ(Spots(), spots);
  EXPECT_EQ(Kind(-3, 3), GEL::FREE);
}

TEST_F(ThornTraps, ARandomRisePassesOverSpotsABoxHasTakenAndMoreTrapsThanSpotsStayHidden) {
  // Two spots only, (-6, 5) and (-5, 5): thorns keep off the grass.
  Open(Lawn({"__."}, {"..."}, 0, 0, "", R"({"kind": "ExceptionThorns", "points": [[-4, 5]]})"));
  Run(0.1);
  LDC::InitPosForThorn();
  ASSERT_EQ(Spots(), 2u);
  LDC::RegisterCell(Point(-6, 5), GEL::BOX);  // a crate pushed onto the first since
  for (int i = 0; i < 5; ++i) {
    Thorns* t = Trap();
    ASSERT_TRUE(t->Activate());
    EXPECT_EQ(t->point(), Point(-5, 5));
    t->Deactivate();
  }
  EXPECT_EQ(Kind(-6, 5), GEL::BOX);
  EXPECT_EQ(Spots(), 2u);  // the passed-over spot is still there for later

  LDC::RegisterCell(Point(-6, 5), GEL::FREE);
  std::vector<Thorns*> traps;
  int raised = 0;
  for (int i = 0; i < 5; ++i) {
    traps.push_back(Trap());
    raised += traps.back()->Activate();
  }
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(Spots(), 0u);
  for (Thorns* t : traps) t->Deactivate();
  EXPECT_EQ(Spots(), 2u);
}

TEST_F(ThornTraps, LasersAndBlastsLowerTraps) {
  Open(Lawn({"_____.", "______"}, {"......", "......"}, 0, 1, "",
            R"({"kind": "LaserGun", "at": [-1, 5], "end": [-6, 5]})"));
  Thorns* t = Trap();
  t->Activate(glm::vec3(-4, 0, 5));
  Run(0.5);  // its trigger comes up in the beam
  EXPECT_FALSE(t->activeState());

  engine::GameObject* blast = engine::GameObject::Create("Blast");
  blast->setTag(GEL::EXPLOSION);
  blast->transform().setPosition(glm::vec3(-4, 0, 4));
  blast->AddComponent<engine::Rigidbody>()->isKinematic = true;
  blast->AddComponent<engine::BoxCollider>(glm::vec3(0.8f), glm::vec3(0, 0.4f, 0))->isTrigger = true;
  blast->SetActive(false);
  Thorns* u = Trap();
  u->Activate(glm::vec3(-4, 0, 4));
  Run(0.5);
  ASSERT_TRUE(u->activeState());
  blast->SetActive(true);
  Steps(2);
  EXPECT_FALSE(u->activeState());
}

TEST_F(ThornTraps, AVentRaisesOneShortTrapAtATimeWhilePlayedAndNoneAfterTheEnd) {
  Open(Garden(R"({"kind": "Thorns", "at": [-3, 3]})"));
  Run(0.5);
  EXPECT_EQ(Raised(), 0);  // before the first move
  StartPlay(Cmd::up);
  Run(0.2);
  EXPECT_EQ(Raised(), 1);
  EXPECT_EQ(Kind(-3, 3), GEL::THORNS);
  Run(1.5);
  EXPECT_EQ(Raised(), 1);
  EXPECT_EQ(All<Thorns>().size(), 1u);
  // 0.3 s up and 2 s standing: a new one only after the first went down.
  ASSERT_TRUE(RunUntil([&] { return Raised() == 0; }, 1.5));
  ASSERT_TRUE(RunUntil([&] { return Raised() == 1; }, 0.5));
  EventManager::DispatchEvent(GameEvents::GAME_OVER);
  Run(3);
  EXPECT_EQ(Raised(), 0);
}

TEST_F(ThornTraps, CellsMarkedAsExceptionsNeverGetARandomTrap) {
  Open(Garden(R"({"kind": "ExceptionThorns", "points": [[-6, 5], [-5, 5]]})"));
  Run(0.1);
  LDC::InitPosForThorn();
  EXPECT_EQ(Spots(), 16u);
  EXPECT_FALSE(Listed(-6, 5));
  EXPECT_FALSE(Listed(-5, 5));
}

}  // namespace
