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
#include "foundation/EventManager.h"
#include "foundation/SceneSetup.h"
#include "engine/widgets/Text.h"
#include "level/input/ControlInfoLabel.h"
#include "level/input/ControlJoystick.h"
#include "level/input/ControlManager.h"
#include "level/input/ControlPlayer.h"
#include "level/flow/Game.h"
#include "level/flow/PauseGame.h"
#include "tests/level/LevelTestAccess.h"

using Controls::ControlManager;
using Cmd = ControlManager::CommandType;

namespace {

std::vector<std::string> g_calls;

struct Listener {
  std::string name;
  Cmd cmd = Cmd::use;
  Listener* other = nullptr;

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

TEST_F(ControlManagerTest, ListenersRunInOrderAndDuplicatesTwice) {
  Listener a{"a"}, b{"b"};
  ControlManager::AddListener(Cmd::use, a.Call());
  ControlManager::AddListener(Cmd::use, b.Call());
  ControlManager::AddListener(Cmd::use, a.Call());
  ControlManager::DispatchCommand(Cmd::use);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"a", "b", "a"}));

  // One removal takes only the first copy.
  ControlManager::RemoveListener(Cmd::use, a.Call());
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
  ControlManager::AddListener(Cmd::use, {&self, &Listener::RemoveSelf});
  ControlManager::AddListener(Cmd::use, {&adder, &Listener::AddOther});
  ControlManager::DispatchCommand(Cmd::use);
  // The self-removal and the add both took effect afterwards, not during the walk.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"self", "adder"}));
  g_calls.clear();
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
  EXPECT_EQ(ControlManager::ListenerCount(Cmd::use), 1);
  ControlManager::RemoveListener(Cmd::use, {&remover, &Listener::RemoveOther});
}

TEST_F(ControlManagerTest, AddThenRemoveInOneDispatchLeavesNothingRegistered) {
  Listener both{"both", Cmd::use}, gone{"gone"};
  both.other = &gone;
  ControlManager::AddListener(Cmd::use, {&both, &Listener::AddThenRemoveOther});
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
  LevelTestAccess::SetPlaying(true);
  bus_->DispatchCommand(Cmd::useAdditionalOpportunityTurfer, false);
  LevelTestAccess::SetPlaying(false);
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
  ControlManager::DispatchCommand(Cmd::useBomb);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "thrower"}));
  EXPECT_TRUE(log.Contains("useBomb"));
  EXPECT_TRUE(log.Contains("boom"));
  // The bus stays usable.
  ControlManager::RemoveListener(Cmd::useBomb, {&thrower, &Listener::Throw});
  g_calls.clear();
  ControlManager::DispatchCommand(Cmd::useBomb);
  EXPECT_EQ(g_calls, (std::vector<std::string>{"first", "last"}));
  ControlManager::RemoveListener(Cmd::useBomb, first.Call());
  ControlManager::RemoveListener(Cmd::useBomb, last.Call());
}

TEST_F(ControlManagerTest, AbilityCommandOnlyDuringUnpausedPlay) {
  Listener l{"ability"};
  ControlManager::AddListener(Cmd::useAdditionalOpportunityTurfer, l.Call());
  bus_->DispatchCommand(Cmd::up, true);  // the pad is the current source
  ASSERT_TRUE(ControlManager::CurrentControllerIsGamepad());
  struct Case {
    bool playing, paused, delivered;
  };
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
  EXPECT_EQ(counter_->changes, 2);
}

TEST_F(ControlManagerTest, OnlyTheFirstBusTakesInput) {
  engine::GameObject* second = engine::GameObject::Create("SecondBus");
  auto* other = second->AddComponent<ControlManager>();
  EXPECT_EQ(ControlManager::instance(), bus_);
  EXPECT_EQ(other->cntrPlayer(), nullptr);
  EXPECT_NE(bus_->cntrPlayer(), nullptr);
}

TEST_F(ControlManagerTest, KeyboardBindingsGiveTheirCommands) {
  struct Case {
    SDL_Keycode key;
    Cmd cmd;
  };
  const Case cases[] = {
      {SDLK_w, Cmd::up},
      {SDLK_s, Cmd::bottom},
      {SDLK_a, Cmd::left},
      {SDLK_d, Cmd::right},
      {SDLK_UP, Cmd::up},
      {SDLK_DOWN, Cmd::bottom},
      {SDLK_LEFT, Cmd::left},
      {SDLK_RIGHT, Cmd::right},
      {SDLK_ESCAPE, Cmd::close},
      {SDLK_RETURN, Cmd::use},
      {SDLK_KP_ENTER, Cmd::use},
      {SDLK_COMMA, Cmd::useDroneGun},
      {SDLK_PERIOD, Cmd::useFreezeTime},
      {SDLK_SLASH, Cmd::useBomb},
      {SDLK_z, Cmd::useDroneGun},
      {SDLK_x, Cmd::useFreezeTime},
      {SDLK_c, Cmd::useBomb},
      {SDLK_RSHIFT, Cmd::useBombWithDetonate},
      {SDLK_LSHIFT, Cmd::useBombWithDetonate},
      {SDLK_LALT, Cmd::useForceFieldBlue},
      {SDLK_RALT, Cmd::useForceFieldBlue},
      {SDLK_LCTRL, Cmd::useAdditionalOpportunityTurfer},
      {SDLK_RCTRL, Cmd::useAdditionalOpportunityTurfer},
      {SDLK_SPACE, Cmd::useExplosionWave},
  };
  std::vector<Listener> ls(ControlManager::kCommandCount);
  for (int i = 0; i < ControlManager::kCommandCount; ++i) {
    ls[i].name = ControlManager::CommandName(static_cast<Cmd>(i));
    ControlManager::AddListener(static_cast<Cmd>(i), ls[i].Call());
  }
  LevelTestAccess::SetPlaying(true);  // the ability command is delivered only in play
  for (const Case& c : cases) {
    g_calls.clear();
    Key(c.key);
    EXPECT_EQ(g_calls, (std::vector<std::string>{ControlManager::CommandName(c.cmd)})) << SDL_GetKeyName(c.key);
  }
  LevelTestAccess::SetPlaying(false);
  EXPECT_EQ(bus_->cntrPlayer()->keyBoardCommands().size(), 24u);
  for (int i = 0; i < ControlManager::kCommandCount; ++i) ControlManager::RemoveListener(static_cast<Cmd>(i), ls[i].Call());
}

TEST_F(ControlManagerTest, KeySetFollowsTheLastKeyUsedAndIsStored) {
  auto label = [] { return ControlManager::GetKeyName(Cmd::up); };
  EXPECT_EQ(label(), "W");
  struct Step {
    SDL_Keycode key;
    std::string upLabel;
    int stored;  // -1: never written yet
    int events;
  };
  const Step steps[] = {
      {SDLK_ESCAPE, "W", -1, 0},           // never changes the set
      {SDLK_z, "\u25B2", 0, 1},            // alternative key
      {SDLK_RETURN, "\u25B2", 0, 1},
      {SDLK_SPACE, "\u25B2", 0, 1},
      {SDLK_LSHIFT, "\u25B2", 0, 1},
      {SDLK_LCTRL, "\u25B2", 0, 1},        // overwritten main key: no change
      {SDLK_RCTRL, "W", 1, 2},             // the main key of its command
      {SDLK_DOWN, "\u25B2", 0, 3},
      {SDLK_w, "W", 1, 4},
  };
  for (const Step& s : steps) {
    Key(s.key);
    EXPECT_EQ(label(), s.upLabel) << SDL_GetKeyName(s.key);
    EXPECT_EQ(store_.GetInt(Controls::ControlPlayer::MAIN_CONTROL_KEYBOARD, -1), s.stored) << SDL_GetKeyName(s.key);
    EXPECT_EQ(counter_->keyboardSet, s.events) << SDL_GetKeyName(s.key);
  }
}

TEST_F(ControlManagerTest, LabelsOfBothSets) {
  struct Case {
    Cmd cmd;
    const char* main;
    const char* alternative;
  };
  const Case cases[] = {
      {Cmd::up, "W", "\u25B2"},          {Cmd::bottom, "S", "\u25BC"},
      {Cmd::left, "A", "\u25C0"},        {Cmd::right, "D", "\u25B6"},
      {Cmd::close, "ESC", "ESC"},        {Cmd::use, "Enter", "NumPad Enter"},
      {Cmd::useDroneGun, ",", "Z"},      {Cmd::useFreezeTime, ".", "X"},
      {Cmd::useBomb, "/", "C"},          {Cmd::useBombWithDetonate, "SHIFT", "SHIFT"},
      {Cmd::useForceFieldBlue, "ALT", "ALT"}, {Cmd::useExplosionWave, "__", "__"},
      {Cmd::useAdditionalOpportunityTurfer, "CTRL", "CTRL"},
  };
  for (const Case& c : cases) EXPECT_EQ(ControlManager::GetKeyName(c.cmd), c.main);
  Key(SDLK_x);
  for (const Case& c : cases) EXPECT_EQ(ControlManager::GetKeyName(c.cmd), c.alternative);
  EXPECT_EQ(ControlManager::GetKeyNameInterface(Cmd::close), "ESC");
  EXPECT_EQ(ControlManager::GetKeyNameInterface(Cmd::up), "Add Command");
}

TEST_F(ControlManagerTest, StoredAlternativeSetIsReadAtStart) {
  engine::Storage fresh;
  fresh.SetInt(Controls::ControlPlayer::MAIN_CONTROL_KEYBOARD, 0);
  engine::Storage::SetCurrent(&fresh);
  engine::GameObject* g = engine::GameObject::Create("Keyboard");
  auto* player = g->AddComponent<Controls::ControlPlayer>();
  EXPECT_FALSE(player->mainControl());
  EXPECT_EQ(player->getKeyNameToCmd(Cmd::up), "\u25B2");
  engine::Storage::SetCurrent(&store_);
}

class GamepadTest : public ControlManagerTest {
 protected:
  static constexpr int kPad = 77;
  void SetUp() override {
    ControlManagerTest::SetUp();
    for (int i = 0; i < ControlManager::kCommandCount; ++i) {
      ls_[i].name = ControlManager::CommandName(static_cast<Cmd>(i));
      ControlManager::AddListener(static_cast<Cmd>(i), ls_[i].Call());
    }
    Stick(0, 0);  // the pad is connected
    g_calls.clear();
  }
  void TearDown() override {
    for (int i = 0; i < ControlManager::kCommandCount; ++i)
      ControlManager::RemoveListener(static_cast<Cmd>(i), ls_[i].Call());
    LevelTestAccess::SetPlaying(false);
    LevelTestAccess::SetPaused(false);
    LevelTestAccess::SetInited(false);
    ControlManagerTest::TearDown();
  }
  // Stick in the game's sense: v positive up, h positive right.
  void Stick(float v, float h) {
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -v);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, h);
    Frame();
  }
  void Axis(SDL_GameControllerAxis a, float value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = kPad;
    e.caxis.axis = static_cast<Uint8>(a);
    e.caxis.value = static_cast<Sint16>(value * 32767.0f);
    engine::Input::Inject(e);
  }
  void Button(SDL_GameControllerButton b) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERBUTTONDOWN;
    e.cbutton.which = kPad;
    e.cbutton.button = static_cast<Uint8>(b);
    engine::Input::Inject(e);
    Frame();
    e.type = SDL_CONTROLLERBUTTONUP;
    engine::Input::Inject(e);
    Frame();
  }
  std::vector<std::string> Take() {
    auto out = g_calls;
    g_calls.clear();
    return out;
  }
  Listener ls_[ControlManager::kCommandCount];
};

TEST_F(GamepadTest, OneCommandPerStickDeflection) {
  using V = std::vector<std::string>;
  Stick(1, 0);
  Stick(0.9f, 0.1f);
  EXPECT_EQ(Take(), V{"up"});
  EXPECT_TRUE(ControlManager::CurrentControllerIsGamepad());
  Stick(0.5f, 0.8f);  // over to a stronger right
  EXPECT_EQ(Take(), V{"right"});
  Stick(0.9f, 0.2f);  // back up
  EXPECT_EQ(Take(), V{"up"});
  Stick(0, 0);
  Stick(0.5f, 0.5f);  // equal diagonal
  Stick(0.15f, 0);    // exactly the dead zone
  Stick(0, -0.15f);
  EXPECT_EQ(Take(), V{});
  Stick(-0.6f, 0);
  Stick(0, -0.6f);
  EXPECT_EQ(Take(), (V{"bottom", "left"}));
}

TEST_F(GamepadTest, ButtonsGiveTheirCommands) {
  using V = std::vector<std::string>;
  struct Case {
    SDL_GameControllerButton button;
    bool inLevel, playing, started, paused;
    float timeScale;
    V commands;
  };
  const auto A = SDL_CONTROLLER_BUTTON_A, B = SDL_CONTROLLER_BUTTON_B, START = SDL_CONTROLLER_BUTTON_START;
  const Case cases[] = {
      {A, true, true, true, false, 1, {"useDroneGun", "use"}},
      {A, true, true, true, true, 1, {"use"}},
      {A, true, false, true, false, 1, {"use"}},
      {A, false, false, false, false, 1, {"use"}},
      {B, true, true, true, false, 1, {"useFreezeTime"}},
      {B, true, true, true, false, 0, {"close"}},
      {B, false, false, false, false, 1, {"close"}},
      {START, true, false, false, false, 1, {"close"}},  // before the first move too
      {START, true, true, true, false, 0, {"use"}},
      {START, false, false, false, false, 1, {"use"}},
      {SDL_CONTROLLER_BUTTON_BACK, false, false, false, false, 1, {"close"}},
      {SDL_CONTROLLER_BUTTON_X, true, true, true, false, 1, {"useBomb"}},
      {SDL_CONTROLLER_BUTTON_Y, true, true, true, false, 1, {"useBombWithDetonate"}},
      {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true, true, true, false, 1, {"useForceFieldBlue"}},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, true, true, true, false, 1, {"useExplosionWave"}},
      {SDL_CONTROLLER_BUTTON_LEFTSTICK, true, true, true, false, 1, {"useAdditionalOpportunityTurfer"}},
      {SDL_CONTROLLER_BUTTON_RIGHTSTICK, true, true, true, false, 1, {"useAdditionalOpportunityTurfer"}},
  };
  for (const Case& c : cases) {
    LevelTestAccess::SetInited(c.inLevel);
    LevelTestAccess::SetPlaying(c.playing);
    Game::Started = c.started;
    LevelTestAccess::SetPaused(c.paused);
    engine::Time::setTimeScale(c.timeScale);
    Button(c.button);
    engine::Time::setTimeScale(1);
    EXPECT_EQ(Take(), c.commands) << SDL_GameControllerGetStringForButton(c.button) << " level " << c.inLevel
                                  << " play " << c.playing << " scale " << c.timeScale;
  }
  Game::Started = false;
}

TEST_F(GamepadTest, LabelsFollowThePadUntilItIsUnplugged) {
  Stick(1, 0);
  EXPECT_EQ(ControlManager::GetKeyName(Cmd::up), "LS UP");
  EXPECT_EQ(ControlManager::GetKeyName(Cmd::useFreezeTime), "B");
  EXPECT_EQ(ControlManager::GetKeyNameInterface(Cmd::close), "B");
  EXPECT_EQ(ControlManager::GetKeyNameInterface(Cmd::use), "A");
  engine::Input::Reset();  // the scripted pad goes away
  Frame();
  EXPECT_EQ(ControlManager::GetKeyName(Cmd::up), "W");
  EXPECT_EQ(ControlManager::GetKeyNameInterface(Cmd::close), "B");
  EXPECT_TRUE(ControlManager::CurrentControllerIsGamepad());
  Key(SDLK_d);
  EXPECT_EQ(ControlManager::GetKeyNameInterface(Cmd::close), "ESC");
}

}  // namespace

namespace {

TEST_F(ControlManagerTest, HintLabelsFollowTheSourceAndTheKeySet) {
  engine::GameObject* g = engine::GameObject::Create("Hint");
  auto* text = g->AddComponent<engine::Text>();
  auto* hint = new Controls::ControlInfoLabel();
  hint->label = text;
  hint->command = Cmd::up;
  g->AddComponent(std::unique_ptr<engine::Component>(hint));
  EXPECT_EQ(text->text(), "W");
  Key(SDLK_UP);  // the other key set
  EXPECT_EQ(text->text(), "\u25B2");
  // The pad: a command from it switches the label at once.
  SDL_Event e{};
  e.type = SDL_CONTROLLERBUTTONDOWN;
  e.cbutton.which = 5;
  e.cbutton.button = SDL_CONTROLLER_BUTTON_X;
  engine::Input::Inject(e);
  Frame();
  EXPECT_EQ(text->text(), "LS UP");
  hint->isUserInterfaceCommand = true;
  hint->changeControllerSkin();
  EXPECT_EQ(text->text(), "Add Command");
}

}  // namespace
