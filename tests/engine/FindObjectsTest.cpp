/*
 * Checks the engine's type and tag finds against what the live objects really hold, in content and
 * in order. For types, the world is changed in steps, and ExpectSameAsWalk then compares the finds
 * with Walk and WalkFirst, which read the object list afresh and share no kept list with them.
 * Literal id lists at some points fix the order independently of the walk. Tag finds are compared
 * with literal name lists only. Objects are created through static calls that take no world, and
 * the checks read them back from the fixture's one, so each test starts with its own World.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace engine;

namespace {

struct Part : Component {
  std::string id;
  explicit Part(std::string i = "") : id(std::move(i)) {}
};
// Derives from Part, so a find for Part must return wheels too, while a find for Wheel must leave
// plain parts out.
struct Wheel : Part {
  using Part::Part;
};
struct Lamp : Component {};

// What a walk over every object and its components finds: the answer the finds must keep.
template <class T>
std::vector<T*> Walk(const World& world, bool includeInactive) {
  std::vector<T*> out;
  for (auto& g : world.Objects()) {
    // A destroyed object is skipped even when the inactive are asked for. Activity is read through
    // the hierarchy, so an active child of an inactive parent is left out as well.
    if (!g->alive() || (!includeInactive && !g->activeInHierarchy())) continue;
    for (T* t : g->GetComponents<T>())
      if (includeInactive || t->enabled()) out.push_back(t);
  }
  return out;
}
template <class T>
T* WalkFirst(const World& world, bool includeInactive) {
  for (auto& g : world.Objects()) {
    if (!g->alive() || (!includeInactive && !g->activeInHierarchy())) continue;
    // Only the object's first T is looked at. With a1 disabled and a2 enabled on the same object,
    // the walk goes on to the next object and does not return a2.
    if (T* t = g->GetComponent<T>(); t && (includeInactive || t->enabled())) return t;
  }
  return nullptr;
}

template <class T>
std::vector<std::string> Ids(const std::vector<T*>& parts) {
  // Keeps the order of the input, so comparing two id lists checks order as well as content, and a
  // failure prints readable names.
  std::vector<std::string> out;
  for (T* p : parts) out.push_back(p->id);
  return out;
}

class FindObjectsTest : public ::testing::Test {
 protected:
  // Both finds, with and without the inactive, for a base type, a derived one and an unrelated one.
  void ExpectSameAsWalk(const char* step) {
    SCOPED_TRACE(step);
    for (bool inactive : {false, true}) {
      EXPECT_EQ(Ids(world.FindObjectsOfType<Part>(inactive)), Ids(Walk<Part>(world, inactive)));
      EXPECT_EQ(Ids(world.FindObjectsOfType<Wheel>(inactive)), Ids(Walk<Wheel>(world, inactive)));
      // Lamp has no id, so the pointers themselves are compared.
      EXPECT_EQ(world.FindObjectsOfType<Lamp>(inactive), Walk<Lamp>(world, inactive));
      EXPECT_EQ(world.FindObjectOfType<Part>(inactive), WalkFirst<Part>(world, inactive));
      EXPECT_EQ(world.FindObjectOfType<Wheel>(inactive), WalkFirst<Wheel>(world, inactive));
    }
  }
  World world;
};

}  // namespace

TEST_F(FindObjectsTest, FindsKeepTheWalkOrderAcrossCreateDestroyEnableAndReparent) {
  GameObject* a = GameObject::Create("a");
  a->AddComponent<Part>("a1");
  GameObject* b = GameObject::Create("b");
  Wheel* b1 = b->AddComponent<Wheel>("b1");
  // c sits under b, so switching b off later also hides c1 until c is moved away.
  GameObject* c = GameObject::Create("c", &b->transform());
  Part* c1 = c->AddComponent<Part>("c1");
  ExpectSameAsWalk("made");  // the lists are made here and kept from now on

  // Added to an older object after newer ones have theirs: found among its object's own.
  Part* a2 = a->AddComponent<Wheel>("a2");
  GameObject::Create("d")->AddComponent<Lamp>();
  ExpectSameAsWalk("added to an older object");

  // The object's first part is off: FindObjectOfType passes the object by, as GetComponent does.
  a->GetComponent<Part>()->setEnabled(false);
  ExpectSameAsWalk("first part disabled");
  b->SetActive(false);
  ExpectSameAsWalk("parent inactive");
  c->transform().SetParent(nullptr);
  ExpectSameAsWalk("child moved out from under the inactive parent");
  c->transform().SetParent(&a->transform());
  b->SetActive(true);
  a->GetComponent<Part>()->setEnabled(true);
  ExpectSameAsWalk("all on again");

  // One call destroys a single component and leaves its object a; the next destroys the whole
  // object b. By now c hangs under a, so it outlives b.
  GameObject::Destroy(a2);
  GameObject::Destroy(b1->gameObject());
  ExpectSameAsWalk("destroyed, not yet swept");
  world.Frame(0.02);
  ExpectSameAsWalk("swept");
  EXPECT_EQ(Ids(GameObject::FindObjectsOfType<Part>()), (std::vector<std::string>{"a1", "c1"}));

  // Destroyed and made again within one frame, and a part added to an object already gone.
  GameObject::Destroy(c1);
  c->AddComponent<Wheel>("c2");
  GameObject* e = GameObject::Create("e");
  GameObject::Destroy(e);
  e->AddComponent<Part>("e1");
  ExpectSameAsWalk("remade within the frame");
  world.Frame(0.02);
  ExpectSameAsWalk("remade, swept");
}

TEST_F(FindObjectsTest, SceneUnloadEmptiesTheListsButKeepsWhatPersists) {
  world.RegisterScene(1, "One", [](Scene&) {
    GameObject::Create("local")->AddComponent<Part>("local");
    GameObject* keeper = GameObject::Create("keeper");
    keeper->AddComponent<Wheel>("keeper");
    GameObject::DontDestroyOnLoad(keeper);
  });
  world.RegisterScene(2, "Two", [](Scene&) { GameObject::Create("next")->AddComponent<Part>("next"); });
  world.LoadSceneNow(1);
  EXPECT_EQ(Ids(GameObject::FindObjectsOfType<Part>()), (std::vector<std::string>{"local", "keeper"}));
  world.LoadSceneNow(2);
  // The keeper is older than anything scene 2 makes, so it comes first.
  EXPECT_EQ(Ids(GameObject::FindObjectsOfType<Part>()), (std::vector<std::string>{"keeper", "next"}));
  ExpectSameAsWalk("after the unload");
}

TEST_F(FindObjectsTest, TagFindsFollowRetaggingDestroyAndActivation) {
  auto names = [](const std::vector<GameObject*>& objects) {
    std::vector<std::string> out;
    for (GameObject* g : objects) out.push_back(g->name());
    return out;
  };
  auto tagged = [&] { return names(GameObject::FindGameObjectsWithTag("Rival")); };
  GameObject* a = GameObject::Create("a");
  a->setTag("Rival");
  GameObject* b = GameObject::Create("b");
  EXPECT_EQ(tagged(), (std::vector<std::string>{"a"}));
  b->setTag("Rival");  // listed already as untagged
  GameObject::Create("c")->setTag("Rival");
  EXPECT_EQ(tagged(), (std::vector<std::string>{"a", "b", "c"}));
  a->setTag("Untagged");
  b->SetActive(false);
  EXPECT_EQ(tagged(), (std::vector<std::string>{"c"}));
  EXPECT_EQ(GameObject::FindWithTag("Rival")->name(), "c");
  // Retagging brings a back to its place by creation, not to the end: the FindWithTag below
  // returns a, and destroying it leaves b and c.
  a->setTag("Rival");
  b->SetActive(true);
  GameObject::Destroy(GameObject::FindWithTag("Rival"));
  // The destroyed object is gone from the tag list at once, before the frame that sweeps it.
  EXPECT_EQ(tagged(), (std::vector<std::string>{"b", "c"}));
  world.Frame(0.02);
  EXPECT_EQ(tagged(), (std::vector<std::string>{"b", "c"}));
}
