/*
 * Checks which trigger and collision callbacks physics sends, to whom, and in what order. Recorder
 * components turn each callback into a line of text in a shared list; Step empties the list, runs
 * one 0.02 s frame and returns what was heard. A table of cases follows one mover and one target
 * step by step, while the separate tests cover resting positions, fast bodies, who takes part,
 * order and ignore rules. Every test creates its World before any object, since objects are
 * created without naming a world.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// Emptied by Step and not between tests, so a test that runs frames another way has to clear it
// itself.
std::vector<std::string> g_events;

// Writes "who Kind other" for every contact its object hears.
struct Recorder : Component {
  // When empty, the object's name is used at the time of the event. A label tells apart several
  // recorders on one object.
  std::string who;
  explicit Recorder(std::string w = "") : who(std::move(w)) {}
  void Note(const char* kind, const GameObject* other) {
    g_events.push_back((who.empty() ? gameObject()->name() : who) + " " + kind + " " + other->name());
  }
  void OnTriggerEnter(Collider& o) override { Note("TEnter", o.gameObject()); }
  void OnTriggerStay(Collider& o) override { Note("TStay", o.gameObject()); }
  void OnTriggerExit(Collider& o) override { Note("TExit", o.gameObject()); }
  void OnCollisionEnter(const Collision& c) override { Note("CEnter", c.gameObject); }
  void OnCollisionStay(const Collision& c) override { Note("CStay", c.gameObject); }
  void OnCollisionExit(const Collision& c) override { Note("CExit", c.gameObject); }
};

// Sets the body's velocity every physics step, as the game's movers do.
struct Driver : Component {
  glm::vec3 v;
  explicit Driver(glm::vec3 vel) : v(vel) {}
  // Needs a Rigidbody on the same object, which MakeMover adds first. Setting the velocity again
  // each step undoes the stop a solid causes, so the mover keeps pressing and the contact lasts.
  void FixedUpdate() override { GetComponent<Rigidbody>()->setVelocity(v); }
};

// The size is the full edge length, so 0.2 reaches 0.1 to each side of the position. Without a
// Rigidbody the box is static.
GameObject* MakeBox(const std::string& name, glm::vec3 pos, glm::vec3 size, bool trigger) {
  GameObject* g = GameObject::Create(name);
  g->transform().setPosition(pos);
  g->AddComponent<BoxCollider>(size)->isTrigger = trigger;
  g->AddComponent<Recorder>();
  return g;
}

GameObject* MakeMover(const std::string& name, glm::vec3 pos, glm::vec3 vel, float size = 0.2f) {
  GameObject* g = MakeBox(name, pos, glm::vec3(size), false);
  g->AddComponent<Rigidbody>();
  g->AddComponent<Driver>(vel);
  return g;
}

// One physics step per call (frames of 0.02 s real time at scale 1).
std::vector<std::string> Step(World& w) {
  g_events.clear();
  w.Frame(0.02);
  return g_events;
}

using Events = std::vector<std::string>;

// The length of the expected list also decides how many steps the case runs.
struct SequenceCase {
  // Also becomes the test's name once every character other than a letter or digit is an
  // underscore, so names must still differ after that.
  const char* name;
  bool trigger;
  float speed;  // of the mover, toward +x from x = -0.57
  // Run before step i (1-based); may change the scene.
  std::function<void(int step, GameObject* mover, GameObject* target)> before;
  std::vector<Events> expected;  // per step, mover's and target's events
};

// Test logs show the case by its name, not its bytes.
void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

// For cases that change nothing: the test calls the hook on every step, and calling an empty
// std::function throws.
void Nothing(int, GameObject*, GameObject*) {}

class ContactSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(ContactSequence, ReportsEnterStayExitInOrder) {
  const SequenceCase& c = GetParam();
  World world;
  // Created before the mover; in every expected pair of lines the target's comes first.
  GameObject* target = MakeBox("target", {0, 0, 0}, glm::vec3(0.2f), c.trigger);
  GameObject* mover = MakeMover("mover", {-0.57f, 0, 0}, {c.speed, 0, 0});
  for (size_t i = 0; i < c.expected.size(); ++i) {
    // Runs ahead of the step it is numbered for, so a change made at 3 already shows in the third
    // list.
    c.before(static_cast<int>(i + 1), mover, target);
    EXPECT_EQ(Step(world), c.expected[i]) << c.name << " step " << i + 1;
  }
}

const Events kNone{};
const Events kTEnter{"target TEnter mover", "mover TEnter target"};
const Events kTStay{"target TStay mover", "mover TStay target"};
const Events kTExit{"target TExit mover", "mover TExit target"};
const Events kCEnter{"target CEnter mover", "mover CEnter target"};
const Events kCStay{"target CStay mover", "mover CStay target"};

// In the first case the mover ends step n at -0.57 + 0.1n. Step 4 ends at -0.17, within 0.2 of the
// target, and enters. Step 8 ends at 0.23, already clear, but its halfway point 0.18 still
// overlaps, so it reports a stay and the exit comes in step 9.
INSTANTIATE_TEST_SUITE_P(
    Physics, ContactSequence,
    ::testing::Values(
        // 0.1 a step, swept in halves: the mover (x +- 0.1) overlaps the target (x +- 0.1)
        // at the half steps from -0.17 to 0.18.
        SequenceCase{"trigger passed through",
                     true,
                     5,
                     Nothing,
                     {kNone, kNone, kNone, kTEnter, kTStay, kTStay, kTStay, kTStay, kTExit, kNone}},
        SequenceCase{"solid stops the mover and stays touched",
                     false,
                     5,
                     Nothing,
                     {kNone, kNone, kNone, kCEnter, kCStay, kCStay}},
        SequenceCase{"disabled trigger sends no exit, re-enabled enters again",
                     true,
                     0,
                     [](int step, GameObject* m, GameObject* t) {
                       // Puts the mover right on the target before the first step; with speed 0 it
                       // remains there, so later events come only from the switching.
                       if (step == 1) m->transform().setPosition({0, 0, 0});
                       if (step == 3) t->GetComponent<Collider>()->setEnabled(false);
                       // The pair was forgotten while the collider was off, so this step reports
                       // an enter and not a stay.
                       if (step == 5) t->GetComponent<Collider>()->setEnabled(true);
                     },
                     {kTEnter, kTStay, kNone, kNone, kTEnter, kTStay}},
        SequenceCase{"deactivated mover sends no exit, reactivated enters again",
                     true,
                     0,
                     [](int step, GameObject* m, GameObject*) {
                       if (step == 1) m->transform().setPosition({0, 0, 0});
                       // The target and its recorder remain active, so the empty list shows that
                       // the side left behind hears no exit either.
                       if (step == 3) m->SetActive(false);
                       if (step == 5) m->SetActive(true);
                     },
                     {kTEnter, kTStay, kNone, kNone, kTEnter}},
        SequenceCase{"destroyed target sends no exit",
                     true,
                     0,
                     [](int step, GameObject* m, GameObject* t) {
                       if (step == 1) m->transform().setPosition({0, 0, 0});
                       if (step == 3) GameObject::Destroy(t);
                     },
                     {kTEnter, kTStay, kNone, kNone}},
        SequenceCase{
            "solid turned trigger ends the collision and enters as trigger",
            false,
            5,
            [](int step, GameObject*, GameObject* t) {
              // The boxes never part, yet this one step reports both: the collision's exit to each
              // side first, then the trigger's enter.
              if (step == 6) t->GetComponent<Collider>()->isTrigger = true;
            },
            {kNone, kNone, kNone, kCEnter, kCStay,
             Events{"target CExit mover", "mover CExit target", "target TEnter mover", "mover TEnter target"}}},
        SequenceCase{"time scale 0 moves and reports nothing",
                     true,
                     5,
                     [](int step, GameObject*, GameObject*) {
                       if (step == 1) Time::setTimeScale(0);
                       // Seven steps stand still. Steps 8 to 11 then bring the mover to -0.47,
                       // -0.37, -0.27 and -0.17, so the enter falls in step 11.
                       if (step == 8) Time::setTimeScale(1);
                     },
                     {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kTEnter}}),
    [](const auto& info) {
      std::string n = info.param.name;
      // GoogleTest accepts only letters, digits and underscores in the names of parameterised
      // tests.
      for (char& ch : n)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return n;
    });

// Keeps the values of the latest stay. The first touching step is an enter, so both fields remain
// zero until the one after it.
struct NormalProbe : Component {
  glm::vec3 normal{0}, point{0};
  void OnCollisionStay(const Collision& c) override {
    normal = c.normal;
    point = c.point;
  }
};

TEST(PhysicsContacts, BodyDrivenIntoWallStopsFlushAndNeverPenetrates) {
  World world;
  auto* wallProbe = MakeBox("wall", {1, 0, 0}, {0.2f, 1, 1}, false)->AddComponent<NormalProbe>();  // face at x = 0.9
  // Half its size is 0.075, so flush against the face means 0.9 - 0.075 = 0.825. At 0.092 a step
  // it would pass that in the ninth step; the rest of the sixty keep pushing.
  GameObject* m = MakeMover("mower", {0, 0, 0}, {4.6f, 0, 0}, 0.15f);
  auto* mowerProbe = m->AddComponent<NormalProbe>();
  for (int i = 0; i < 60; ++i) {
    world.Frame(0.02);
    EXPECT_LE(m->transform().position().x, 0.825f + 1e-5f);
  }
  EXPECT_NEAR(m->transform().position().x, 0.825f, 1e-5f);
  // Each side's normal points from the other side toward it; the point is on the wall's face.
  EXPECT_EQ(mowerProbe->normal, glm::vec3(-1, 0, 0));
  EXPECT_EQ(wallProbe->normal, glm::vec3(1, 0, 0));
  EXPECT_NEAR(mowerProbe->point.x, 0.9f, 1e-3f);
  // Sliding along the wall is not blocked.
  m->GetComponent<Driver>()->v = {4.6f, 0, 2};
  // One step at 2 units a second gives 0.04 along z, while the push into the wall goes on and x
  // must hold.
  world.Frame(0.02);
  EXPECT_NEAR(m->transform().position().z, 0.04f, 1e-4f);
  EXPECT_NEAR(m->transform().position().x, 0.825f, 1e-5f);
}

TEST(PhysicsContacts, FastSmallBodyAlwaysHitsThinTrigger) {
  // A bullet of radius 0.05 at 0.36 units a step against a 0.1-thick trigger, from many phases.
  for (float start = -0.60f; start < -0.20f; start += 0.017f) {
    World world;
    GameObject* wall = GameObject::Create("thin");
    wall->AddComponent<BoxCollider>(glm::vec3(0.1f, 1, 1))->isTrigger = true;
    wall->AddComponent<Recorder>();
    GameObject* b = GameObject::Create("bullet");
    b->transform().setPosition({start, 0, 0});
    b->AddComponent<SphereCollider>(0.05f);
    b->AddComponent<Rigidbody>()->setVelocity({18, 0, 0});
    g_events.clear();
    // Ten steps carry the bullet 3.6 units, so even the farthest start ends near 3. The check
    // against 2 shows that a trigger does not slow it.
    world.RunFor(0.2, 0.02);
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "thin TEnter bullet"), 1) << start;
    EXPECT_EQ(std::count(g_events.begin(), g_events.end(), "thin TExit bullet"), 1) << start;
    EXPECT_GT(b->transform().position().x, 2.f);
  }
}

TEST(PhysicsContacts, FastBodyStopsAtThinSolid) {
  World world;
  MakeBox("pane", {0, 0, 0}, {0.1f, 1, 1}, false);
  GameObject* b = GameObject::Create("bullet");
  // One step leads to -0.14 and an unhindered second would end at 0.22, beyond the pane. The
  // bullet must rest at -0.1: half the pane plus its own radius. With no Driver, its velocity
  // remains as the contact left it.
  b->transform().setPosition({-0.5f, 0, 0});
  b->AddComponent<SphereCollider>(0.05f);
  b->AddComponent<Rigidbody>()->setVelocity({18, 0, 0});
  world.RunFor(0.2, 0.02);
  EXPECT_NEAR(b->transform().position().x, -0.1f, 1e-5f);
  EXPECT_NEAR(b->GetComponent<Rigidbody>()->velocity().x, 0, 1e-6f);  // no bounce
}

TEST(PhysicsContacts, WhoTakesPartInContacts) {
  // Static against static reports nothing; a kinematic body meets triggers but not solids;
  // a body with detectCollisions off meets nothing.
  World world;
  MakeBox("staticSolid", {0, 0, 0}, glm::vec3(1), false);
  MakeBox("staticTrigger", {0, 0, 0}, glm::vec3(1), true);
  GameObject* kin = MakeBox("kinematic", {0.1f, 0, 0}, glm::vec3(0.5f), false);
  kin->AddComponent<Rigidbody>()->isKinematic = true;
  // Overlaps the static boxes and the kinematic one, so its absence from the list can only come
  // from the switched-off detection.
  GameObject* ghost = MakeBox("ghost", {-0.1f, 0, 0}, glm::vec3(0.5f), false);
  ghost->AddComponent<Rigidbody>()->detectCollisions = false;
  // Two kinematic bodies meet through a trigger (a car closing on the car ahead), once per pair.
  MakeBox("car", {10, 0, 0}, glm::vec3(0.5f), true)->AddComponent<Rigidbody>()->isKinematic = true;
  MakeBox("carAhead", {10.3f, 0, 0}, glm::vec3(0.5f), false)->AddComponent<Rigidbody>()->isKinematic = true;
  EXPECT_EQ(Step(world), (Events{"staticTrigger TEnter kinematic", "kinematic TEnter staticTrigger",
                                 "car TEnter carAhead", "carAhead TEnter car"}));
}

TEST(PhysicsContacts, OrderFollowsColliderCreationNotPosition) {
  World world;
  MakeBox("c", {0.3f, 0, 0}, glm::vec3(0.5f), true);
  MakeBox("a", {-0.3f, 0, 0}, glm::vec3(0.5f), true);
  MakeBox("b", {0, 0, 0.3f}, glm::vec3(0.5f), true);
  // Reaches all three boxes, whose order of creation matches neither their names nor their x
  // positions: sorting by either would give a, b, c.
  GameObject* m = MakeMover("m", {0, 0, 0}, {0, 0, 0});
  m->GetComponent<Recorder>()->setEnabled(false);
  EXPECT_EQ(Step(world), (Events{"c TEnter m", "a TEnter m", "b TEnter m"}));
}

TEST(PhysicsContacts, EveryEnabledComponentOfBothObjectsAndTheBodysObjectHears) {
  World world;
  // MakeBox has already added an unnamed recorder, so this object hears the contact twice, in the
  // order the components were added.
  MakeBox("zone", {0, 0, 0}, glm::vec3(1), true)->AddComponent<Recorder>("zone2");
  GameObject* root = GameObject::Create("car");
  root->AddComponent<Rigidbody>();
  root->AddComponent<Recorder>("carBody");
  root->AddComponent<Recorder>("carOff")->setEnabled(false);
  // The collider is on the child and the body on its parent. Others are told of the bumper, while
  // recorders on both the bumper and the car hear of the zone.
  GameObject* child = GameObject::Create("bumper", &root->transform());
  child->AddComponent<BoxCollider>(glm::vec3(0.2f));
  child->AddComponent<Recorder>();
  EXPECT_EQ(Step(world),
            (Events{"zone TEnter bumper", "zone2 TEnter bumper", "bumper TEnter zone", "carBody TEnter zone"}));
}

struct DestroyOther : Component {
  void OnTriggerEnter(Collider& o) override {
    g_events.push_back("destroying " + o.gameObject()->name());
    GameObject::Destroy(o.gameObject());
  }
};

TEST(PhysicsContacts, DestroyingTheOtherSideInACallbackEndsThatPairQuietly) {
  World world;
  GameObject* coin = MakeBox("coin", {0, 0, 0}, glm::vec3(0.5f), true);
  // Added after the recorder from MakeBox, so the coin's enter is noted before the mower is
  // destroyed. The mower's own enter would come next and must not arrive.
  coin->AddComponent<DestroyOther>();
  MakeMover("mower", {0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(Step(world), (Events{"coin TEnter mower", "destroying mower"}));
  EXPECT_EQ(Step(world), kNone);
  // The broken pair must not linger in the contact list, where a later step could still report it.
  EXPECT_EQ(Physics::Instance().ContactCount(), 0u);
}

TEST(PhysicsContacts, IgnoredLayersAndPairsNeverTouch) {
  World world;
  GameObject* t1 = MakeBox("t1", {0, 0, 0}, glm::vec3(1), true);
  GameObject* t2 = MakeBox("t2", {0, 0, 0}, glm::vec3(1), true);
  t1->setLayer(9);
  GameObject* m = MakeMover("m", {0, 0, 0}, {0, 0, 0});
  m->setLayer(8);
  m->GetComponent<Recorder>()->setEnabled(false);
  Physics::IgnoreLayerCollision(8, 9);
  Physics::IgnoreCollision(*m->GetComponent<Collider>(), *t2->GetComponent<Collider>());
  // Asked with the layers swapped: the rule holds for the pair, whichever is named first.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 8));
  EXPECT_EQ(Step(world), kNone);
  // Lifts only the layer rule. The rule between the two colliders still silences t2, and t1
  // reports an enter because no contact was kept while it was ignored.
  Physics::IgnoreLayerCollision(8, 9, false);
  EXPECT_EQ(Step(world), (Events{"t1 TEnter m"}));
}

TEST(PhysicsContacts, EachWorldHasItsOwnPhysics) {
  {
    // Ends with the block, taking the ignore rule and the collider with it. The next World must
    // see neither, though both are reached through static calls.
    World world;
    Physics::IgnoreLayerCollision(3, 4);
    MakeBox("x", {0, 0, 0}, glm::vec3(1), true);
    EXPECT_EQ(Physics::Instance().ColliderCount(), 1u);
  }
  World fresh;
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
  EXPECT_EQ(Physics::Instance().ColliderCount(), 0u);
}

}  // namespace
