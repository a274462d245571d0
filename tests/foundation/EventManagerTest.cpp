/*
 * Checks the event bus: listeners are called in the order they were added, a dispatch works on the
 * list as it stood when it began, and it runs to its end before the caller goes on. Listeners
 * append to one shared log, which is compared with the expected sequence. The fixture puts a bus
 * into the world before the test body runs, while tests outside it start without one or let scene
 * setup create it. Delegate combining is checked last, with no bus at all.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/SceneSetup.h"

using engine::GameObject;
using Callback = Utils::Delegates::Callback;

namespace {

// Outlives a single test, so the fixture clears it, and tests outside the fixture that use it must
// do so themselves.
std::vector<std::string> g_calls;

// Logs its id, with a suffix for the other two methods, so the log shows who was called and how.
// hear() builds a new delegate on each call; one can still remove what another added, because the
// same target and method compare equal.
struct Hearer : engine::Component {
  std::string id;
  explicit Hearer(std::string i) : id(std::move(i)) {}
  void Hear() { g_calls.push_back(id); }
  void Other() { g_calls.push_back(id + ".other"); }
  void Throw() {
    g_calls.push_back(id + ".throw");
    throw std::runtime_error("listener failed");
  }
  Callback hear() { return Callback(this, &Hearer::Hear); }
};

// The id is also the object's name, which lets a listener without captures get the hearer back
// through GameObject::Find.
Hearer* MakeHearer(const std::string& id) { return GameObject::Create(id)->AddComponent<Hearer>(id); }

class EventManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    CreateSceneEventManager();
  }
  engine::World world;
};

}  // namespace

TEST_F(EventManagerTest, AddRemoveSequencesGiveTheExpectedCalls) {
  // Each step: +X adds X.Hear, -X removes it; the dispatch result follows.
  struct Case {
    const char* name;
    std::vector<std::string> steps;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"order of adding", {"+a", "+b", "+c"}, {"a", "b", "c"}},
      {"duplicate called twice", {"+a", "+b", "+a"}, {"a", "b", "a"}},
      {"one removal drops every copy", {"+a", "+b", "+a", "-a"}, {"b"}},
      {"removal keeps the others' order", {"+a", "+b", "+c", "-b"}, {"a", "c"}},
      {"removing an absent listener", {"+a", "-b"}, {"a"}},
      {"re-added after removal goes last", {"+a", "+b", "-a", "+a"}, {"b", "a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One bus serves the whole table, so a separate event name per case keeps the listeners of
    // earlier cases out of the result.
    const std::string event = std::string("ev_") + c.name;
    std::map<std::string, Hearer*> hearers;
    for (const char* id : {"a", "b", "c"}) hearers[id] = MakeHearer(id);
    for (const std::string& s : c.steps) {
      // A fresh delegate each time: equality, not identity, decides removal.
      Callback cb(hearers[s.substr(1)], &Hearer::Hear);
      if (s[0] == '+')
        EventManager::AddEventListener(event, cb);
      else
        EventManager::RemoveEventListener(event, cb);
    }
    g_calls.clear();
    EventManager::DispatchEvent(event);
    EXPECT_EQ(g_calls, c.expected);
  }
}

// Removal compares the method as well as the target, so the second listener of the same object
// stays.
TEST_F(EventManagerTest, SameTargetOtherMethodIsNotRemoved) {
  Hearer* a = MakeHearer("a");
  EventManager::AddEventListener("e", Callback(a, &Hearer::Hear));
  EventManager::AddEventListener("e", Callback(a, &Hearer::Other));
  EventManager::RemoveEventListener("e", Callback(a, &Hearer::Hear));
  EventManager::DispatchEvent("e");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a.other"}));
}

TEST_F(EventManagerTest, ChangesDuringADispatchTakeEffectNextTime) {
  Hearer* a = MakeHearer("a");
  Hearer* b = MakeHearer("b");
  Hearer* late = MakeHearer("late");
  // a removes itself and b, and adds `late`, all while the event runs.
  EventManager::AddEventListener("e", [] {
    g_calls.push_back("changer");
    auto* a = GameObject::Find("a")->GetComponent<Hearer>();
    auto* b = GameObject::Find("b")->GetComponent<Hearer>();
    auto* late = GameObject::Find("late")->GetComponent<Hearer>();
    EventManager::RemoveEventListener("e", a->hear());
    EventManager::RemoveEventListener("e", b->hear());
    EventManager::AddEventListener("e", late->hear());
  });
  EventManager::AddEventListener("e", a->hear());
  EventManager::AddEventListener("e", b->hear());
  (void)late;

  EventManager::DispatchEvent("e");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"changer", "a", "b"}));
  g_calls.clear();
  // This run starts with changer and late. changer removes two listeners that are already gone and
  // adds late again, so the list ends up with late twice, but this run still calls it once.
  EventManager::DispatchEvent("e");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"changer", "late"}));
}

TEST_F(EventManagerTest, NestedDispatchOfTheSameEventAfterAChangeLeavesTheOuterWalkWhole) {
  // The first listener changes the list and dispatches the event again once; the outer
  // dispatch must still call exactly the listeners it started with.
  Hearer* a = MakeHearer("a");
  Hearer* b = MakeHearer("b");
  Hearer* c = MakeHearer("c");
  EventManager::AddEventListener("e", [] {
    // The nested call returns at depth 1, which stops endless recursion, and the decrement at the
    // end leaves 0 for the next top-level run.
    static int depth = 0;
    g_calls.push_back("first@" + std::to_string(depth));
    if (depth > 0) return;
    ++depth;
    auto* a = GameObject::Find("a")->GetComponent<Hearer>();
    auto* c = GameObject::Find("c")->GetComponent<Hearer>();
    EventManager::RemoveEventListener("e", a->hear());
    EventManager::AddEventListener("e", c->hear());
    EventManager::DispatchEvent("e");
    --depth;
  });
  EventManager::AddEventListener("e", a->hear());
  EventManager::AddEventListener("e", b->hear());
  (void)c;

  EventManager::DispatchEvent("e");
  // The outer run began with first, a, b. After the change the list is first, b, c, which the
  // nested run calls in full; then the outer run goes on with a, although it has been removed, and
  // b.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first@0", "first@1", "b", "c", "a", "b"}));
}

TEST_F(EventManagerTest, DispatchFromInsideAnotherEventRunsToCompletionFirst) {
  Hearer* a = MakeHearer("a");
  EventManager::AddEventListener("outer", [] {
    g_calls.push_back("outer1");
    EventManager::DispatchEvent("inner");
  });
  EventManager::AddEventListener("outer", a->hear());
  EventManager::AddEventListener("inner", [] { g_calls.push_back("inner"); });
  EventManager::DispatchEvent("outer");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"outer1", "inner", "a"}));
}

TEST_F(EventManagerTest, AThrowingListenerEndsOnlyThatDispatch) {
  Hearer* a = MakeHearer("a");
  Hearer* t = MakeHearer("t");
  Hearer* b = MakeHearer("b");
  EventManager::AddEventListener("e", a->hear());
  EventManager::AddEventListener("e", Callback(t, &Hearer::Throw));
  EventManager::AddEventListener("e", b->hear());
  // The exception reaches the code that dispatched, and b, which comes after the throwing
  // listener, is not called in that run.
  EXPECT_THROW(EventManager::DispatchEvent("e"), std::runtime_error);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "t.throw"}));

  EventManager::RemoveEventListener("e", Callback(t, &Hearer::Throw));
  g_calls.clear();
  EventManager::DispatchEvent("e");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventManagerTest, ADestroyedComponentsListenerIsSkipped) {
  Hearer* a = MakeHearer("a");
  Hearer* gone = MakeHearer("gone");
  EventManager::AddEventListener("e", gone->hear());
  EventManager::AddEventListener("e", a->hear());
  // The first dispatch comes before the object is freed and the second after it. Nothing removes
  // the listener by hand, so the bus has to skip it in both states.
  GameObject::Destroy(gone->gameObject());
  EventManager::DispatchEvent("e");
  world.Frame(0.02);  // the destroyed object is freed
  EventManager::DispatchEvent("e");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "a"}));
}

TEST_F(EventManagerTest, UnknownEventDoesNothingAndLogsNothing) {
  engine::LogCapture log;
  EventManager::DispatchEvent(GameEvents::LEVEL_CLEAR);
  // The bus exists here, so nothing is logged; without one, a dispatch would warn.
  EventManager::RemoveEventListener("nothing", Callback([] {}));
  EXPECT_TRUE(log.Lines().empty());
}

// No fixture, since it would create the bus. The add and the two dispatches make three warnings.
// The refused listener is not kept for a bus that comes later, so x is logged just once at the
// end.
TEST(EventManagerWithoutBus, AddAndDispatchWarnEachTimeRemoveStaysSilent) {
  engine::World world;
  g_calls.clear();
  engine::LogCapture log;
  EventManager::AddEventListener("e", [] { g_calls.push_back("x"); });
  EventManager::DispatchEvent("e");
  EventManager::DispatchEvent("e");
  EventManager::RemoveEventListener("e", [] {});
  EXPECT_EQ(log.Count("Add EventManager on scene"), 3);
  EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Add EventManager on scene"));
  EXPECT_TRUE(g_calls.empty());

  // A bus added later is found by the next call.
  CreateSceneEventManager();
  EventManager::AddEventListener("e", [] { g_calls.push_back("x"); });
  EventManager::DispatchEvent("e");
  EXPECT_EQ(g_calls, (std::vector<std::string>{"x"}));
  EXPECT_EQ(log.Count("Add EventManager on scene"), 3);
}

TEST(EventManagerScenes, AfterASceneChangeTheNewBusIsUsedAndOldListenersAreGone) {
  engine::World world;
  g_calls.clear();
  // Scene setup runs with the load, so the second scene builds its own bus, and the static
  // EventManager calls must then reach that one.
  for (int n : {1, 2})
    world.RegisterScene(n, "S" + std::to_string(n), [](engine::Scene&) { CreateSceneEventManager(); });
  world.LoadSceneNow(1);
  EventManager::AddEventListener("e", [] { g_calls.push_back("old"); });
  EventManager* first = EventManager::instance();

  world.LoadSceneNow(2);
  EventManager::AddEventListener("e", [] { g_calls.push_back("new"); });
  EventManager::DispatchEvent("e");
  EXPECT_NE(EventManager::instance(), nullptr);
  EXPECT_EQ(EventManager::instance()->ListenerCount("e"), 1u);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"new"}));
  (void)first;
}

TEST_F(EventManagerTest, TheObserverSeesEveryDispatch) {
  std::vector<std::string> seen;
  // The observer refers to the local vector, so it must be cleared before the test ends, or a
  // later dispatch would write to a dead object. It is told of events without listeners too.
  EventManager::SetDispatchObserver([&](const std::string& e) { seen.push_back(e); });
  EventManager::DispatchEvent(GameEvents::START_GAME);
  EventManager::DispatchEvent("UPDATE_NUM_COINS");
  EventManager::SetDispatchObserver(nullptr);
  EventManager::DispatchEvent("after");
  EXPECT_EQ(seen, (std::vector<std::string>{"startGame", "UPDATE_NUM_COINS"}));
}

TEST(Delegates, AChainCallsEachInTheOrderCombinedAndAnEmptySlotAddsNothing) {
  std::vector<std::string> calls;
  using FloatCb = Utils::Delegates::CallbackFloatPrm;
  const FloatCb a([&](float v) { calls.push_back("a" + std::to_string(static_cast<int>(v))); });
  const FloatCb b([&](float v) { calls.push_back("b" + std::to_string(static_cast<int>(v))); });
  FloatCb slot;  // a field that holds nothing yet
  slot = Utils::Delegates::Combine(slot, a);
  // Combining with an empty slot gives a delegate equal to the other one, so a field can start
  // empty and be extended like any other. Two empty ones stay empty, so testing the field still
  // tells whether there is something to call.
  EXPECT_TRUE(slot == a);
  slot = Utils::Delegates::Combine(slot, b);
  slot(3);
  EXPECT_EQ(calls, (std::vector<std::string>{"a3", "b3"}));
  EXPECT_FALSE(static_cast<bool>(Utils::Delegates::Combine(FloatCb{}, FloatCb{})));
}
