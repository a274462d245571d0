/*
 * Hands objects out of the pool and back, and checks which object comes next and in what state.
 * Returned objects wait, switched off, in lists kept by name; a request takes the oldest entry of
 * its name or makes a new copy when the list is empty. The lists are static and shared by all pool
 * handles. A marker component on each pooled object leads it back to its pool.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/ObjectsPool.h"

using engine::GameObject;

namespace {
class ObjectsPoolTest : public ::testing::Test {
 protected:
  // The lists outlive a test while its world does not, so leftovers would hand the next test dead
  // objects. They are cleared again in TearDown, which runs before the world member is destroyed.
  void SetUp() override { ObjectsPool::Objects.clear(); }
  void TearDown() override { ObjectsPool::Objects.clear(); }
  engine::World world;
  engine::Prefab coin{"Coin", [](GameObject&) {}};
  ObjectsPool pool;
};
}  // namespace

TEST_F(ObjectsPoolTest, NewCopiesCarryTheTemplateNameAndAMarker) {
  GameObject* a = pool.createObject(coin);
  GameObject* b = pool.createObject(coin);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "Coin");
  EXPECT_EQ(b->name(), "Coin");
  EXPECT_TRUE(a->activeSelf());
  EXPECT_NE(a->GetComponent<ObjectAddedInPool>(), nullptr);

  // A live template object works the same, every "(Clone)" removed.
  GameObject* label = GameObject::Create("Label(Clone)");
  // The template is switched off to show that its copy comes out active all the same.
  label->SetActive(false);
  GameObject* copy = pool.createObject(*label);
  EXPECT_EQ(copy->name(), "Label");
  EXPECT_TRUE(copy->activeInHierarchy());
}

TEST_F(ObjectsPoolTest, ReuseIsFirstInFirstOutByNameAndSharedByEveryHandle) {
  GameObject* a = pool.createObject(coin);
  GameObject* b = pool.createObject(coin);
  pool.removeObject(a);
  ObjectsPool other;
  other.removeObject(b);
  pool.removeObject(a);  // a second hand-back keeps one entry
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(ObjectsPool::Objects["Coin"].size(), 2u);

  // a was handed back first, so it leaves first, whichever handle returned it or asks for it.
  EXPECT_EQ(other.createObject(coin), a);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(pool.createObject(coin), b);
  // Both entries are out again and the list is empty, so a new copy has to be made.
  GameObject* c = pool.createObject(coin);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
}

TEST_F(ObjectsPoolTest, HandingBackStopsTheBody) {
  GameObject* a = pool.createObject(coin);
  auto* body = a->AddComponent<engine::Rigidbody>();
  body->setVelocity({3, 0, 1});
  // For an object from the pool this means a hand-back, not destruction. The velocity is zeroed so
  // that the next user does not get a moving object.
  a->GetComponent<ObjectAddedInPool>()->destroy();
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(body->velocity(), glm::vec3(0));
}

TEST_F(ObjectsPoolTest, DestroyedObjectsLeaveTheirListAndAreNeverReused) {
  GameObject* a = pool.createObject(coin);
  GameObject* b = pool.createObject(coin);
  pool.removeObject(a);
  pool.removeObject(b);
  GameObject::Destroy(a);
  // The entry is gone at the Destroy call itself, before a frame has run.
  EXPECT_EQ(ObjectsPool::Objects["Coin"].size(), 1u);
  world.Frame(0.02);
  EXPECT_EQ(pool.createObject(coin), b);
  EXPECT_TRUE(ObjectsPool::Objects["Coin"].empty());
}

TEST_F(ObjectsPoolTest, AMarkerWithoutAPoolDestroysItsObject) {
  GameObject* g = GameObject::Create("Loose");
  // Added by hand, so no pool is linked to the marker and destroy has nowhere to return the
  // object.
  auto* marker = g->AddComponent<ObjectAddedInPool>();
  marker->destroy();
  EXPECT_FALSE(g->alive());
}

TEST_F(ObjectsPoolTest, AnObjectNotMadeByThePoolIsKeptAndMarked) {
  GameObject* g = GameObject::Create("Spark");
  pool.removeObject(g);
  EXPECT_FALSE(g->activeSelf());
  EXPECT_NE(g->GetComponent<ObjectAddedInPool>(), nullptr);
  engine::Prefab spark{"Spark", [](GameObject&) {}};
  // A different template with the same name gets the object, because the lists go by name alone.
  EXPECT_EQ(pool.createObject(spark), g);
}

TEST_F(ObjectsPoolTest, ACyclingPoolKeepsItsOrderAndItsRoom) {
  // Eight out, then back and out again, over and over: oldest first each time, in the room the
  // list grew to at the start.
  std::vector<GameObject*> out;
  for (int i = 0; i < 8; ++i) out.push_back(pool.createObject(coin));
  for (GameObject* g : out) pool.removeObject(g);
  for (int round = 0; round < 50; ++round) {
    GameObject* first = pool.createObject(coin);
    // Each round takes the front and puts it at the back, so round 0 and round 8 both give out[0],
    // and the last round, 49, gives out[1].
    EXPECT_EQ(first, out[round % 8]) << round;
    pool.removeObject(first);
  }
  EXPECT_EQ(ObjectsPool::Objects["Coin"].size(), 8u);
}
