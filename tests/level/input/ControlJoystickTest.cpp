/*
 * Checks how stick and button events from a gamepad turn into commands, and which names the bus
 * gives those commands while a pad is the source. A listener on every command records the
 * command's own name, so a result reads as a list of commands and unwanted extras show up too.
 * Button results depend on the static game flags and the time scale, which the test sets before
 * each press and puts back afterwards. SetUp connects the pad with a centred stick and clears the
 * calls before a test begins.
 */
#include "tests/level/input/ControlBusFixture.h"

namespace {

class GamepadTest : public ControlManagerTest {
 protected:
  // Axis and button events must carry the same id to count as one pad.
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
    // The callbacks point into ls_, so they leave the bus before the fixture is destroyed.
    for (int i = 0; i < ControlManager::kCommandCount; ++i)
      ControlManager::RemoveListener(static_cast<Cmd>(i), ls_[i].Call());
    LevelTestAccess::SetPlaying(false);
    LevelTestAccess::SetPaused(false);
    LevelTestAccess::SetInited(false);
    ControlManagerTest::TearDown();
  }
  // Stick in the game's sense: v positive up, h positive right.
  void Stick(float v, float h) {
    // SDL's vertical axis grows downwards, hence the minus: Stick(1, 0) sends -32767, a full push
    // up. Both axes are injected before the one frame, so the stick is judged by its final
    // position and not halfway.
    Axis(SDL_CONTROLLER_AXIS_LEFTY, -v);
    Axis(SDL_CONTROLLER_AXIS_LEFTX, h);
    Frame();
  }
  void Axis(SDL_GameControllerAxis a, float value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = kPad;
    e.caxis.axis = static_cast<Uint8>(a);
    // The cast cuts off the fraction: 0.15 times 32767 is 4915.05 and is sent as 4915, so the dead
    // zone checks land on or a hair below the limit, not above it.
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
  // Empties the list as it hands it over, so each check sees just the commands since the last one.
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
  // Still mainly up, so the held direction is not sent again.
  Stick(0.9f, 0.1f);
  EXPECT_EQ(Take(), V{"up"});
  EXPECT_TRUE(ControlManager::CurrentControllerIsGamepad());
  // The direction changes without a return to the centre: 0.8 to the right beats 0.5 up, and that
  // is enough for a new command.
  Stick(0.5f, 0.8f);  // over to a stronger right
  EXPECT_EQ(Take(), V{"right"});
  Stick(0.9f, 0.2f);  // back up
  EXPECT_EQ(Take(), V{"up"});
  // Centring ends the earlier deflection. After it neither axis wins at 0.5 against 0.5, and 0.15
  // does not count as a push, so the four positions give nothing.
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
  // A sends two commands during unpaused play, the drone gun first and then use; paused or out of
  // play it sends just use. B freezes time while the clock runs, but closes at time scale 0 or
  // outside a level. START closes in a running level and means use when time stands still or no
  // level is loaded.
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
    // Restored before the check, so a failing row cannot pass a stopped clock on to the next one.
    engine::Time::setTimeScale(1);
    EXPECT_EQ(Take(), c.commands) << SDL_GameControllerGetStringForButton(c.button) << " level " << c.inLevel
                                  << " play " << c.playing << " scale " << c.timeScale;
  }
  // TearDown does not cover this flag, so it is cleared here.
  Game::Started = false;
}

TEST_F(GamepadTest, LabelsFollowThePadUntilItIsUnplugged) {
  Stick(1, 0);
  EXPECT_EQ(ControlManager::GetKeyName(Cmd::up), "LS UP");
  EXPECT_EQ(ControlManager::GetKeyName(Cmd::useFreezeTime), "B");
  EXPECT_EQ(ControlManager::GetKeyNameInterface(Cmd::close), "B");
  EXPECT_EQ(ControlManager::GetKeyNameInterface(Cmd::use), "A");
  // Losing the pad changes the two names differently. GetKeyName falls back to the keyboard's "W"
  // at once, while the interface name stays "B", because the pad remains the current source until
  // a key is pressed.
  engine::Input::Reset();  // the scripted pad goes away
  Frame();
  EXPECT_EQ(ControlManager::GetKeyName(Cmd::up), "W");
  EXPECT_EQ(ControlManager::GetKeyNameInterface(Cmd::close), "B");
  EXPECT_TRUE(ControlManager::CurrentControllerIsGamepad());
  Key(SDLK_d);
  EXPECT_EQ(ControlManager::GetKeyNameInterface(Cmd::close), "ESC");
}

}  // namespace
