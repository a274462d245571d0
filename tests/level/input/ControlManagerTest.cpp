/*
 * Pins down what the bus promises its listeners: the order of calls, duplicates, changes made
 * during a dispatch, nested dispatches and exceptions. It also covers when the ability command is
 * let through, how the current source changes, and what a second bus does. Adds and removals made
 * inside a callback are queued and applied once that command's walk is over, so the walk runs over
 * a fixed list. The listeners are locals whose addresses the bus holds, so those a test registers
 * are off the bus before it returns.
 */
#include "tests/level/input/ControlBusFixture.h"

namespace {

TEST_F(ControlManagerTest, ListenersRunInOrderAndDuplicatesTwice) {
  Listener a{"a"}, b{"b"};
  ControlManager::AddListener(Cmd::use, a.Call());
  ControlManager::AddListener(Cmd::use, b.Call());
  // The same callback may be registered twice and then holds two places in the list.
  ControlManager::AddListener(Cmd::use, a.Call());
  ControlManager::DispatchCommand(Cmd::use);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "a"}));

  // One removal takes only the first copy.
  ControlManager::RemoveListener(Cmd::use, a.Call());
  // The list a, b, a has lost its first entry, so b now runs ahead of the remaining a.
  g_calls.clear();
  ControlManager::DispatchCommand(Cmd::use);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"b", "a"}));
  ControlManager::RemoveListener(Cmd::use, a.Call());
  ControlManager::RemoveListener(Cmd::use, b.Call());
  EXPECT_EQ(ControlManager::ListenerCount(Cmd::use), 0);
}

TEST_F(ControlManagerTest, ChangesDuringADispatchWaitForItsEnd) {
  Listener self{"self", Cmd::use}, adder{"adder", Cmd::use}, added{"added"};
  adder.other = &added;
  // The callback is spelled out because Call() would bind OnCall instead of RemoveSelf.
  ControlManager::AddListener(Cmd::use, {&self, &Listener::RemoveSelf});
  ControlManager::AddListener(Cmd::use, {&adder, &Listener::AddOther});
  ControlManager::DispatchCommand(Cmd::use);
  // The self-removal and the add both took effect afterwards, not during the walk.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"self", "adder"}));
  g_calls.clear();
  // After the first dispatch the list is adder, added. The adder goes before the second one, which
  // would otherwise queue another copy of added.
  ControlManager::RemoveListener(Cmd::use, {&adder, &Listener::AddOther});
  ControlManager::DispatchCommand(Cmd::use);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"added"}));
  ControlManager::RemoveListener(Cmd::use, added.Call());
}

TEST_F(ControlManagerTest, RemovedDuringDispatchIsStillCalledLaterInThatWalk) {
  Listener remover{"remover", Cmd::use}, victim{"victim"};
  remover.other = &victim;
  ControlManager::AddListener(Cmd::use, {&remover, &Listener::RemoveOther});
  ControlManager::AddListener(Cmd::use, victim.Call());
  ControlManager::DispatchCommand(Cmd::use);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"remover", "victim"}));
  // The victim was still called, but its removal was applied when the walk ended, so the remover
  // is the one entry left.
  EXPECT_EQ(ControlManager::ListenerCount(Cmd::use), 1);
  ControlManager::RemoveListener(Cmd::use, {&remover, &Listener::RemoveOther});
}

TEST_F(ControlManagerTest, AddThenRemoveInOneDispatchLeavesNothingRegistered) {
  Listener both{"both", Cmd::use}, gone{"gone"};
  both.other = &gone;
  ControlManager::AddListener(Cmd::use, {&both, &Listener::AddThenRemoveOther});
  // The queue is replayed in the order it was filled, add first and then remove, which cancels
  // out. Replayed the other way round, the removal would find nothing and gone would stay
  // registered.
  ControlManager::DispatchCommand(Cmd::use);
  ControlManager::RemoveListener(Cmd::use, {&both, &Listener::AddThenRemoveOther});
  EXPECT_EQ(ControlManager::ListenerCount(Cmd::use), 0);
  g_calls.clear();
  ControlManager::DispatchCommand(Cmd::use);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(ControlManagerTest, NestedDispatchKeepsTheOuterWalkAndQueue) {
  // The outer callback removes a later listener and dispatches another command; the inner
  // dispatch neither applies the outer's queue nor cuts the outer walk short.
  Listener outer{"outer", Cmd::useAdditionalOpportunityTurfer}, later{"later"}, inner{"inner"};
  outer.other = &later;
  ControlManager::AddListener(Cmd::useAdditionalOpportunityTurfer, {&outer, &Listener::NestedDispatch});
  ControlManager::AddListener(Cmd::useAdditionalOpportunityTurfer, later.Call());
  ControlManager::AddListener(Cmd::useFreezeTime, inner.Call());
  // The ability command is dropped outside play, so without this flag the outer walk would not
  // start.
  LevelTestAccess::SetPlaying(true);
  bus_->DispatchCommand(Cmd::useAdditionalOpportunityTurfer, false);
  LevelTestAccess::SetPlaying(false);
  // The inner command runs to its end in the middle of the outer walk, then later is called
  // although its removal is already queued. The count of 1 below shows that the removal took
  // effect once the outer walk finished.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"outer", "inner", "later"}));
  EXPECT_EQ(ControlManager::ListenerCount(Cmd::useAdditionalOpportunityTurfer), 1);
  ControlManager::RemoveListener(Cmd::useAdditionalOpportunityTurfer, {&outer, &Listener::NestedDispatch});
  ControlManager::RemoveListener(Cmd::useFreezeTime, inner.Call());
}

TEST_F(ControlManagerTest, AThrowingListenerEndsTheWalkAndIsLogged) {
  Listener first{"first"}, thrower{"thrower"}, last{"last"};
  ControlManager::AddListener(Cmd::useBomb, first.Call());
  ControlManager::AddListener(Cmd::useBomb, {&thrower, &Listener::Throw});
  ControlManager::AddListener(Cmd::useBomb, last.Call());
  engine::LogCapture log;
  // The exception stops at the bus: this call returns normally, last is skipped, and the log gets
  // both the command's name and the exception's text.
  ControlManager::DispatchCommand(Cmd::useBomb);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "thrower"}));
  EXPECT_TRUE(log.Contains("useBomb"));
  EXPECT_TRUE(log.Contains("boom"));
  // The bus stays usable.
  ControlManager::RemoveListener(Cmd::useBomb, {&thrower, &Listener::Throw});
  // The removal just above took effect at once, which it could not do if the failed walk had left
  // the bus in its dispatching state, where changes are queued.
  g_calls.clear();
  ControlManager::DispatchCommand(Cmd::useBomb);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "last"}));
  ControlManager::RemoveListener(Cmd::useBomb, first.Call());
  ControlManager::RemoveListener(Cmd::useBomb, last.Call());
}

TEST_F(ControlManagerTest, AbilityCommandOnlyDuringUnpausedPlay) {
  Listener l{"ability"};
  ControlManager::AddListener(Cmd::useAdditionalOpportunityTurfer, l.Call());
  // No listener is needed for this: the source flag alone makes the pad current.
  bus_->DispatchCommand(Cmd::up, true);  // the pad is the current source
  ASSERT_TRUE(ControlManager::CurrentControllerIsGamepad());
  struct Case {
    bool playing, paused, delivered;
  };
  // The delivered case has to come last. It switches the source to the keyboard, and a dropped
  // case after it would no longer find the pad current.
  for (Case c : {Case{false, false, false}, Case{true, true, false}, Case{true, false, true}}) {
    g_calls.clear();
    LevelTestAccess::SetPlaying(c.playing);
    LevelTestAccess::SetPaused(c.paused);
    ControlManager::DispatchCommand(Cmd::useAdditionalOpportunityTurfer);
    EXPECT_EQ(!g_calls.empty(), c.delivered) << c.playing << c.paused;
    // A dropped command leaves the source alone; a delivered one (injected) makes it the keyboard.
    EXPECT_EQ(ControlManager::CurrentControllerIsGamepad(), !c.delivered);
  }
  LevelTestAccess::SetPlaying(false);
  LevelTestAccess::SetPaused(false);
  ControlManager::RemoveListener(Cmd::useAdditionalOpportunityTurfer, l.Call());
}

TEST_F(ControlManagerTest, SourceChangesAreAnnouncedEvenWithoutListeners) {
  bus_->DispatchCommand(Cmd::useBomb, true);
  bus_->DispatchCommand(Cmd::useBomb, true);
  bus_->DispatchCommand(Cmd::useBomb, false);
  // The first call moves from keyboard to pad, the second changes nothing and the third moves
  // back, which makes two announcements for three commands.
  EXPECT_EQ(counter_->changes, 2);
}

TEST_F(ControlManagerTest, OnlyTheFirstBusTakesInput) {
  engine::GameObject* second = engine::GameObject::Create("SecondBus");
  // A second bus leaves the instance alone and creates no keyboard source of its own, so one key
  // press is not read twice.
  auto* other = second->AddComponent<ControlManager>();
  EXPECT_EQ(ControlManager::instance(), bus_);
  EXPECT_EQ(other->cntrPlayer(), nullptr);
  EXPECT_NE(bus_->cntrPlayer(), nullptr);
}

}  // namespace
