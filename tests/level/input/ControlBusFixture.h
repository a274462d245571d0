/*
 * Builds the world that the command bus tests share and feeds it scripted SDL events, one frame at
 * a time. Input goes through the input system to the ControlManager, whose listeners append their
 * names to g_calls, so a test can compare both which callbacks ran and in what order. That list is
 * global and SetUp empties it. SetUp also needs its order: the store is current and the event
 * manager exists before the counter and the bus are created.
 */
#pragma once
// The command bus with its keyboard and gamepad sources in a world of their own, and listeners
// that record what they hear.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Text.h"
#include "foundation/EventManager.h"
#include "foundation/SceneSetup.h"
#include "level/flow/Game.h"
#include "level/flow/PauseGame.h"
#include "level/input/ControlInfoLabel.h"
#include "level/input/ControlJoystick.h"
#include "level/input/ControlManager.h"
#include "level/input/ControlPlayer.h"
#include "tests/level/LevelTestAccess.h"

using Controls::ControlManager;
using Cmd = ControlManager::CommandType;

// What the listeners heard, in order.
inline std::vector<std::string> g_calls;

// Beyond OnCall, the methods act from inside a running callback, to show what the bus does when
// its list is touched during a walk. They work on cmd, which must be the command the listener was
// added under, and on other, which is null until a test sets it.
struct Listener {
  std::string name;
  Cmd cmd = Cmd::use;
  Listener* other = nullptr;

  // The callback carries this object's address, so a registered listener must not move or go out
  // of scope. A second Call() yields an equal callback, which is how removal finds the entry.
  ControlManager::Callback Call() { return ControlManager::Callback(this, &Listener::OnCall); }
  void OnCall() { g_calls.push_back(name); }
  void RemoveSelf() {
    g_calls.push_back(name);
    ControlManager::RemoveListener(cmd, ControlManager::Callback(this, &Listener::RemoveSelf));
  }
  void AddOther() {
    g_calls.push_back(name);
    ControlManager::AddListener(cmd, other->Call());
  }
  void AddThenRemoveOther() {
    g_calls.push_back(name);
    ControlManager::AddListener(cmd, other->Call());
    ControlManager::RemoveListener(cmd, other->Call());
  }
  void RemoveOther() {
    g_calls.push_back(name);
    ControlManager::RemoveListener(cmd, other->Call());
  }
  // The name is recorded before the throw, so the log of calls shows that the callback was
  // reached.
  void Throw() {
    g_calls.push_back(name);
    throw std::runtime_error("boom");
  }
  void NestedDispatch() {
    g_calls.push_back(name);
    ControlManager::RemoveListener(cmd, other->Call());
    ControlManager::DispatchCommand(Cmd::useFreezeTime);
  }
};

// Subscribes in Awake, so the scene's event manager has to exist before this component is added.
struct EventCounter : engine::Component {
  int changes = 0;
  int keyboardSet = 0;
  void Awake() override {
    EventManager::AddEventListener(ControlManager::EVENT_CHANGE_CONTROLLER, {this, &EventCounter::OnChange});
    EventManager::AddEventListener(Controls::ControlPlayer::CHANGE_TYPE_CONTROL_TO_KEYBOARD,
                                   {this, &EventCounter::OnKeyboardSet});
  }
  void OnChange() { ++changes; }
  void OnKeyboardSet() { ++keyboardSet; }
};

class ControlManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    engine::Input::Reset();
    previous_ = engine::Storage::SetCurrent(&store_);
    world_.AddSystem(&input_);
    CreateSceneEventManager();
    counter_ = engine::GameObject::Create("Counter")->AddComponent<EventCounter>();
    bus_ = ControlManager::Ensure();
  }
  void TearDown() override {
    engine::Storage::SetCurrent(previous_);
    engine::Input::Reset();
  }
  void Frame() { world_.Frame(1.0 / 60.0); }
  // Press and release fall in separate frames, so the next Key with the same code counts as a new
  // press. The zeroed event also leaves SDL's repeat flag at 0.
  void Key(SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    engine::Input::Inject(e);
    SDL_Event u{};
    u.type = SDL_KEYUP;
    u.key.keysym.sym = k;
    Frame();
    engine::Input::Inject(u);
    Frame();
  }

  engine::Storage store_;
  engine::Storage* previous_ = nullptr;
  engine::World world_;
  engine::InputSystem input_;
  EventCounter* counter_ = nullptr;
  ControlManager* bus_ = nullptr;
};
