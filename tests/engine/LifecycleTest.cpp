/*
 * Components here append a line to a shared trace from their callbacks; each test then drives a
 * World by loading scenes or running frames and checks what was recorded. Most checks compare the
 * whole list, so an extra, missing or reordered callback fails as surely as a wrong one. The trace
 * and the singleton pointer are globals that outlive a World, so the fixture resets both before
 * each test. Some components also act on the world from inside a callback, to pin down when
 * destroying, disabling or creating takes effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
std::vector<std::string> g_trace;

struct Tracer : Component {
  std::string id;
  explicit Tracer(std::string i = "t") : id(std::move(i)) {}
  void Awake() override { g_trace.push_back(id + ".Awake"); }
  void OnEnable() override { g_trace.push_back(id + ".OnEnable"); }
  void Start() override { g_trace.push_back(id + ".Start"); }
  void Update() override { g_trace.push_back(id + ".Update"); }
  void OnDisable() override { g_trace.push_back(id + ".OnDisable"); }
  void OnDestroy() override { g_trace.push_back(id + ".OnDestroy"); }
};

// Only the duplicate path writes to the trace, so an ordinary first wake leaves it empty. The
// pointer is not cleared when its object goes away, which is why Awake asks alive() as well as
// testing for null: a dead holder is simply replaced.
struct Singleton : Component {
  static inline Singleton* instance = nullptr;
  void Awake() override {
    if (instance && instance->alive()) {
      g_trace.push_back("duplicate destroys itself");
      // Returning right after this keeps the duplicate from taking over the pointer or marking its
      // object persistent.
      GameObject::Destroy(gameObject());
      return;
    }
    instance = this;
    GameObject::DontDestroyOnLoad(gameObject());
  }
};

struct SelfDestroyOnUpdate : Component {
  void Update() override {
    g_trace.push_back("destroying");
    GameObject::Destroy(gameObject());
    // Still inside Update of an object already destroyed: this read relies on its memory lasting
    // until the frame ends.
    g_trace.push_back(std::string("alive after destroy: ") + (gameObject()->alive() ? "yes" : "no"));
  }
  void OnDestroy() override { g_trace.push_back("OnDestroy"); }
};

// Traces its per-frame hooks; `act` runs once, in its next update.
struct Orderly : Component {
  std::string id;
  std::function<void()> act;
  bool acted = false;
  void Update() override {
    g_trace.push_back(id);
    // The flag is set before the call and never reset, so an action assigned after the first one
    // has run would be ignored.
    if (act && !acted) acted = true, act();
  }
  void FixedUpdate() override { g_trace.push_back(id + ".fixed"); }
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_trace.clear();
    // Without this, Awake would call alive() on a component belonging to an earlier test's World.
    Singleton::instance = nullptr;
  }
  World world;
};
}  // namespace

TEST_F(LifecycleTest, SceneLoadWakesEveryObjectAfterTheBuildThenStartsBeforeFirstUpdate) {
  world.RegisterScene(1, "One", [](Scene&) {
    auto* a = GameObject::Create("a");
    a->AddComponent<Tracer>("a");
    auto* b = GameObject::Create("b", &a->transform());
    b->AddComponent<Tracer>("b");
    // Written by the builder itself after both components were added, so its place at the head of
    // the trace shows that Awake waits until the builder returns.
    g_trace.push_back("built");
  });
  ASSERT_TRUE(world.LoadSceneNow(1));
  world.Frame(1.0 / 60);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"built", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start",
                                               "b.Start", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, InactiveObjectWakesOnFirstActivationAndStopsOnDeactivation) {
  auto* g = GameObject::Create("g");
  // Must come before the component is added, or Tracer could wake at once and the trace would not
  // be empty.
  g->SetActive(false);
  g->AddComponent<Tracer>("g");
  EXPECT_TRUE(g_trace.empty());
  world.Frame(0.1);
  EXPECT_TRUE(g_trace.empty());
  g->SetActive(true);
  world.Frame(0.1);
  // Off and on with no frame in between: both callbacks come from the calls themselves, and
  // neither Awake nor Start is repeated.
  g->SetActive(false);
  g->SetActive(true);
  EXPECT_EQ(g_trace,
            (std::vector<std::string>{"g.Awake", "g.OnEnable", "g.Start", "g.Update", "g.OnDisable", "g.OnEnable"}));
}

TEST_F(LifecycleTest, DuplicateSingletonDestroysItselfInItsCreate) {
  world.RegisterScene(1, "One", [](Scene&) { GameObject::Create("s")->AddComponent<Singleton>(); });
  world.RegisterScene(2, "Two", [](Scene&) { GameObject::Create("s")->AddComponent<Singleton>(); });
  world.LoadSceneNow(1);
  // The second load wakes a second Singleton while this one, kept by DontDestroyOnLoad, is still
  // alive. The pointer must then be unchanged and only one instance found.
  Singleton* first = Singleton::instance;
  world.LoadSceneNow(2);
  world.Frame(0.02);
  EXPECT_EQ(Singleton::instance, first);
  EXPECT_TRUE(first->alive());
  EXPECT_EQ(g_trace, (std::vector<std::string>{"duplicate destroys itself"}));
  EXPECT_EQ(GameObject::FindObjectsOfType<Singleton>().size(), 1u);
}

TEST_F(LifecycleTest, UnloadDisablesAndDestroysOnlyWhatWasAwake) {
  world.RegisterScene(1, "One", [](Scene&) {
    auto* root = GameObject::Create("root");
    root->AddComponent<Tracer>("root");
    auto* hidden = GameObject::Create("hidden", &root->transform());
    // Inactive before its Tracer is added, so that component never wakes and owes no OnDisable or
    // OnDestroy at unload.
    hidden->SetActive(false);
    hidden->AddComponent<Tracer>("hidden");
  });
  world.RegisterScene(2, "Two", [](Scene&) {});
  world.LoadSceneNow(1);
  // Drops the wake lines of the first load. No frame has run, so root has not started either, yet
  // it still gets its closing callbacks.
  g_trace.clear();
  world.LoadSceneNow(2);
  EXPECT_EQ(g_trace, (std::vector<std::string>{"root.OnDisable", "root.OnDestroy"}));
  EXPECT_EQ(GameObject::Find("root"), nullptr);
}

TEST_F(LifecycleTest, DestroyInsideACallbackIsGoneAtOnceAndFreedAtFrameEnd) {
  auto* g = GameObject::Create("g");
  g->AddComponent<SelfDestroyOnUpdate>();
  Weak<GameObject> weak(g);
  world.Frame(0.02);
  // OnDestroy stands between the two lines Update writes, so it runs inside the Destroy call
  // rather than at the end of the frame.
  EXPECT_EQ(g_trace, (std::vector<std::string>{"destroying", "OnDestroy", "alive after destroy: no"}));
  EXPECT_FALSE(weak);
  EXPECT_TRUE(world.Objects().empty());
}

TEST_F(LifecycleTest, PersistentObjectsSurviveSceneLoads) {
  world.RegisterScene(1, "One", [](Scene&) {
    GameObject::DontDestroyOnLoad(GameObject::Create("keeper"));
    GameObject::Create("local");
  });
  world.RegisterScene(2, "Two", [](Scene&) {});
  world.LoadSceneNow(1);
  world.LoadSceneNow(2);
  EXPECT_NE(GameObject::Find("keeper"), nullptr);
  EXPECT_EQ(GameObject::Find("local"), nullptr);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), 2);
}

TEST_F(LifecycleTest, UnknownSceneIsRefusedWithALogLine) {
  // Has to exist before the refused load, as it can only hold what is logged during its lifetime.
  LogCapture log;
  EXPECT_FALSE(SceneManager::LoadScene(42));
  EXPECT_TRUE(log.Contains("42"));
}

TEST_F(LifecycleTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  world.RegisterScene(3, "Three", [](Scene&) { GameObject::Create("three"); });
  auto op = SceneManager::LoadSceneAsync(3);
  op->allowSceneActivation = false;
  // Half a second of frames, after which progress must still stand at 0.9 because activation is
  // withheld. A single frame after permission is enough to finish.
  for (int i = 0; i < 30; ++i) world.Frame(1.0 / 60);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  op->allowSceneActivation = true;
  world.Frame(1.0 / 60);
  EXPECT_TRUE(op->isDone);
  EXPECT_NE(GameObject::Find("three"), nullptr);
}

TEST_F(LifecycleTest, TemplatesCopyAsCloneAndComponentsWakeAfterTheWholeCopy) {
  struct Peer : Component {
    bool sawSibling = false;
    // Peer is added before Tracer, so it finds its sibling only if waking is put off until the
    // whole object has been built.
    void Awake() override { sawSibling = GetComponent<Tracer>() != nullptr; }
    BM_CLONEABLE(Peer)
  };
  Prefab p{"Mower", [](GameObject& g) {
             g.AddComponent<Peer>();
             g.AddComponent<Tracer>("m");
           }};
  GameObject* a = GameObject::Instantiate(p);
  EXPECT_EQ(a->name(), "Mower(Clone)");
  EXPECT_TRUE(a->GetComponent<Peer>()->sawSibling);
  // Copies a live object instead of a prefab; the suffix is added to a name that already carries
  // one.
  GameObject* b = GameObject::Instantiate(*a);
  EXPECT_EQ(b->name(), "Mower(Clone)(Clone)");
  EXPECT_NE(b->GetComponent<Peer>(), nullptr);
}

TEST_F(LifecycleTest, FrameHooksRunInCreationOrderAndFollowChangesMadeDuringTheWalk) {
  auto make = [](const char* id, Transform* parent = nullptr) {
    auto* o = GameObject::Create(id, parent)->AddComponent<Orderly>();
    o->id = id;
    return o;
  };
  // Clears first, so each comparison sees only the latest frame.
  auto frame = [&] {
    g_trace.clear();
    world.Frame(0.02);  // one physics step, then the update
  };
  Orderly* a = make("a");
  Orderly* b = make("b");
  Orderly* c = make("c");
  GameObject* holder = GameObject::Create("holder");
  // Sits under holder, so switching holder tests a component that is turned off through its parent
  // and not directly.
  make("d", &holder->transform());
  Orderly* e = make("e");
  GameObject::Create("plain")->AddComponent<Component>();  // no hooks of its own: never in the way
  frame();                                                 // everything starts
  // Turned off later in the order: skipped in this very walk; made now: waits for its start.
  a->act = [&] {
    // The physics step of this frame is already over, so c and d still show their .fixed lines but
    // no update. The new f shows neither.
    c->setEnabled(false);
    holder->SetActive(false);
    make("f");
  };
  frame();
  EXPECT_EQ(g_trace, (std::vector<std::string>{"a.fixed", "b.fixed", "c.fixed", "d.fixed", "e.fixed", "a", "b", "e"}));
  // Turned back on later in the order: run in this walk, in its old place, before the newest.
  b->act = [&] {
    // The reverse case: c and d were off during this frame's physics step, so they update without
    // a .fixed line.
    holder->SetActive(true);
    c->setEnabled(true);
  };
  frame();
  EXPECT_EQ(g_trace,
            (std::vector<std::string>{"a.fixed", "b.fixed", "e.fixed", "f.fixed", "a", "b", "c", "d", "e", "f"}));
  // Turned off and on again where the walk has passed: no second call; destroyed: gone next walk.
  e->act = [&] {
    a->setEnabled(false);
    a->setEnabled(true);
    GameObject::Destroy(b->gameObject());
  };
  frame();
  // The list below is this second frame's. In the first, b still ran before e destroyed it, and
  // that trace has been cleared.
  frame();
  EXPECT_EQ(g_trace,
            (std::vector<std::string>{"a.fixed", "c.fixed", "d.fixed", "e.fixed", "f.fixed", "a", "c", "d", "e", "f"}));
}
