// Keyboard, pointer, touch and gamepad input reach the input layer from SDL events, in order and
// with per-frame down / held / up states; scripted input plays at its real seconds.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInput.h"

using namespace engine;

namespace {

// Runs a function in every frame's update, where game code reads input.
class EachFrame : public Component {
 public:
  std::function<void()> fn;
  // An empty function is allowed, so tests that read Input directly after a frame can leave the
  // probe unset.
  void Update() override {
    if (fn) fn();
  }
};

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Input::Init());
    // Input and SDL's event queue are shared by the whole process, so key states and queued events
    // left by an earlier test must be cleared before the first frame.
    Input::Reset();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    Input::SetScreenSize({1000, 500});
    Input::SetPixelRatio(1);
    world.AddSystem(&input);
    Input::SetScript(&script);
    probe = GameObject::Create("Probe")->AddComponent<EachFrame>();
  }
  void TearDown() override { Input::Reset(); }

  // Frames are 0.1 seconds long, so a scripted time of 0.05 falls in the first frame, 0.15 in the
  // second and 0.35 in the fourth.
  void Frame() { world.Frame(0.1); }

  World world;
  InputSystem input;
  ScriptedInput script;
  EachFrame* probe = nullptr;
};

// The switch has no default, so a compiler can warn when a new event type lacks a name.
std::string Name(InputEventType t) {
  switch (t) {
    case InputEventType::KeyDown: return "keydown";
    case InputEventType::KeyUp: return "keyup";
    case InputEventType::Text: return "text";
    case InputEventType::PointerMove: return "move";
    case InputEventType::PointerDown: return "down";
    case InputEventType::PointerUp: return "up";
    case InputEventType::Wheel: return "wheel";
    case InputEventType::TouchDown: return "touchdown";
    case InputEventType::TouchMove: return "touchmove";
    case InputEventType::TouchUp: return "touchup";
    case InputEventType::PadAdded: return "padadded";
    case InputEventType::PadRemoved: return "padremoved";
    case InputEventType::PadButtonDown: return "padbuttondown";
    case InputEventType::PadButtonUp: return "padbuttonup";
    case InputEventType::PadAxis: return "padaxis";
  }
  return "?";
}

}  // namespace

TEST_F(InputTest, ScriptedKeysGiveDownHeldAndUpFrameByFrame) {
  // A press is both halves of a keystroke: down in the first frame, with the release put off to
  // the second so that game code can see the key held.
  script.KeyPress(0.05, SDLK_w);
  script.KeyDown(0.15, SDLK_ESCAPE);
  script.KeyUp(0.35, SDLK_ESCAPE);
  std::vector<std::string> seen;
  probe->fn = [&] {
    std::string s;
    for (Key k : {SDLK_w, SDLK_ESCAPE}) {
      const char* n = k == SDLK_w ? "W" : "Esc";
      // Down and held are both true in the frame of the press, giving "W+W=". In the frame of the
      // release only up is true, giving "Esc-".
      if (Input::GetKeyDown(k)) s += std::string(n) + "+";
      if (Input::GetKey(k)) s += std::string(n) + "=";
      if (Input::GetKeyUp(k)) s += std::string(n) + "-";
    }
    seen.push_back(s);
  };
  for (int i = 0; i < 5; ++i) Frame();
  // W goes down and comes up the frame after; Escape is held over two frames.
  EXPECT_EQ(seen, (std::vector<std::string>{"W+W=", "W-Esc+Esc=", "Esc=", "Esc-", ""}));
}

TEST_F(InputTest, PushedSdlEventsAreReadWithoutSdlKeyState) {
  // A pushed event does not change SDL's own keyboard table, so the input layer has to keep the
  // held state from the events themselves.
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_RETURN;
  ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  e.key.repeat = 1;  // auto-repeat is not a second press
  SDL_PushEvent(&e);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(SDLK_RETURN));
  // Two events were pushed, but the repeat is dropped altogether and does not appear among the
  // frame's events either.
  EXPECT_EQ(Input::FrameEvents().size(), 1u);
  Frame();
  EXPECT_FALSE(Input::GetKeyDown(SDLK_RETURN));
  EXPECT_TRUE(Input::GetKey(SDLK_RETURN)) << "held until its release arrives";
  e = SDL_Event{};
  e.type = SDL_KEYUP;
  e.key.keysym.sym = SDLK_RETURN;
  SDL_PushEvent(&e);
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(SDLK_RETURN));
  EXPECT_FALSE(Input::GetKey(SDLK_RETURN));
}

TEST_F(InputTest, EveryDeviceKindArrivesInTheOrderItHappened) {
  // All of these times lie within one frame. Where two are equal, as at 0.05 and 0.06, the order
  // in which they were added decides.
  script.KeyDown(0.05, SDLK_a);
  script.PointerMove(0.05, 10, 20);
  script.TouchDown(0.06, 7, 500, 250);
  script.Text(0.06, "ÄÖ");
  // The script never plugs this pad in. Its first button event makes it known, so a "padadded"
  // comes just before the "padbuttondown".
  script.PadButton(0.07, 4242, SDL_CONTROLLER_BUTTON_A, true);
  script.PointerDown(0.08, 10, 20);
  script.KeyUp(0.09, SDLK_a);
  Frame();
  std::vector<std::string> order;
  for (const InputEvent& e : Input::FrameEvents()) order.push_back(Name(e.type));
  EXPECT_EQ(order, (std::vector<std::string>{"keydown", "move", "touchdown", "text", "padadded", "padbuttondown",
                                             "down", "keyup"}));
  EXPECT_EQ(Input::inputString(), "ÄÖ");
  ASSERT_EQ(Input::touchCount(), 1);
  // On the 1000 by 500 screen this touch is 0.5, 0.5 in SDL's form and must come back as 500, 250.
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(500, 250)) << "touch pixels survive SDL's 0..1 form";
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  // Pad -1 asks about any pad, so the test needs no pad index.
  EXPECT_TRUE(Input::GetPadButtonDown(-1, SDL_CONTROLLER_BUTTON_A));
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
  script.TouchDown(0.05, 1, 100, 100);
  script.TouchDown(0.05, 2, 900, 400);
  script.TouchMove(0.15, 1, 130, 90);
  script.TouchUp(0.25, 2, 900, 400);
  script.TouchUp(0.35, 1, 130, 90);
  std::vector<std::string> frames;
  probe->fn = [&] {
    std::string s;
    // A lifted finger stays in the list for the frame in which it ends and is gone in the next:
    // finger 2 ends in the third frame and is missing from the fourth.
    for (int i = 0; i < Input::touchCount(); ++i) {
      const Touch t = Input::GetTouch(i);
      // Indexed by the phase's numeric value, so the names must stand in the same order as the
      // enum.
      const char* ph[] = {"began", "moved", "still", "ended", "cancelled"};
      s += std::to_string(t.fingerId) + ":" + ph[static_cast<int>(t.phase)] + " ";
    }
    frames.push_back(s);
  };
  for (int i = 0; i < 5; ++i) Frame();
  EXPECT_EQ(frames,
            (std::vector<std::string>{"1:began 2:began ", "1:moved 2:still ", "1:still 2:ended ", "1:ended ", ""}));
}

TEST_F(InputTest, PointerPositionIsInDrawablePixels) {
  Input::SetPixelRatio(2);  // a high-DPI window
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 100;
  e.motion.y = 50;
  Input::Inject(e);
  e.type = SDL_MOUSEMOTION;
  e.motion.which = SDL_TOUCH_MOUSEID;  // SDL's copy of a touch: the touch itself counts
  e.motion.x = 300;
  Input::Inject(e);
  Frame();
  EXPECT_TRUE(Input::mousePresent());
  // The first motion, 100 by 50, is doubled by the pixel ratio. Had the touch copy counted, x
  // would be 600.
  EXPECT_EQ(Input::mousePosition(), glm::vec2(200, 100));
}

TEST_F(InputTest, VirtualPadIsPluggedInPressedAndUnplugged) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  // Declares SDL's full set of controller axes and buttons, so the controller constants can be
  // used directly as indices below.
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Test pad";
  const int device = SDL_JoystickAttachVirtualEx(&desc);
  ASSERT_GE(device, 0) << SDL_GetError();
  Frame();
  ASSERT_EQ(Input::GamepadCount(), 1) << "hot-plugged";
  // The attach call returns a device index, which can shift as devices come and go, while open
  // joysticks are looked up by their instance id.
  const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
  // SDL finds only opened joysticks this way, so a non-null result also shows that the input layer
  // opened the pad during the frame.
  SDL_Joystick* js = SDL_JoystickFromInstanceID(id);
  ASSERT_NE(js, nullptr);

  SDL_JoystickSetVirtualButton(js, SDL_CONTROLLER_BUTTON_A, 1);
  // 32767 is the top of SDL's axis range and must read as exactly 1.
  SDL_JoystickSetVirtualAxis(js, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  Frame();
  EXPECT_TRUE(Input::GetPadButtonDown(0, SDL_CONTROLLER_BUTTON_A));
  EXPECT_TRUE(Input::GetPadButton(-1, SDL_CONTROLLER_BUTTON_A));
  EXPECT_FLOAT_EQ(Input::GetPadAxis(-1, SDL_CONTROLLER_AXIS_LEFTX), 1.0f);
  Frame();
  EXPECT_FALSE(Input::GetPadButtonDown(0, SDL_CONTROLLER_BUTTON_A));
  EXPECT_TRUE(Input::GetPadButton(0, SDL_CONTROLLER_BUTTON_A));

  // The button is still down and the stick still pushed here, so the unplug itself has to release
  // the one and bring the other back to 0.
  SDL_JoystickDetachVirtual(device);
  Frame();
  EXPECT_EQ(Input::GamepadCount(), 0);
  EXPECT_TRUE(Input::GetPadButtonUp(-1, SDL_CONTROLLER_BUTTON_A)) << "a held button is released by the unplug";
  EXPECT_FALSE(Input::GetPadButton(-1, SDL_CONTROLLER_BUTTON_A));
  EXPECT_FLOAT_EQ(Input::GetPadAxis(-1, SDL_CONTROLLER_AXIS_LEFTX), 0.0f);
}

TEST_F(InputTest, InputLinesOfTheHeadlessRunner) {
  struct Case {
    const char* line;
    bool ok;
    const char* error;
  };
  const Case cases[] = {
      {"0.5 key W", true, ""},
      {"1 keydown Escape", true, ""},
      {"1.5 keyup Escape", true, ""},
      {"2 click 640 360", true, ""},
      {"2 move 1 2", true, ""},
      {"2 text hello there", true, ""},
      {"x key W", false, "expected a time in seconds, got 'x'"},
      {"-1 key W", false, "expected a time in seconds, got '-1'"},
      {"1 key NoSuchKey", false, "unknown key 'NoSuchKey'"},
      {"1 key", false, "expected one key name after 'key'"},
      {"1 click 5", false, "expected 'click X Y'"},
      {"1 jump", false, "unknown input 'jump'"},
  };
  for (const Case& c : cases) {
    std::string error;
    // The lines go into the fixture's own script, so the accepted ones are also played by the
    // frames below.
    EXPECT_EQ(script.AddLine(c.line, &error), c.ok) << c.line;
    EXPECT_EQ(error, c.error) << c.line;
  }
  std::vector<std::string> keys;
  probe->fn = [&] {
    if (Input::GetKeyDown(SDLK_w)) keys.push_back("W");
    if (Input::GetKeyDown(SDLK_ESCAPE)) keys.push_back("Esc");
    if (Input::GetMouseButtonDown(1))
      keys.push_back("click " + std::to_string(static_cast<int>(Input::mousePosition().x)));
  };
  // 25 frames cover 2.5 seconds, which takes the script past its last lines at 2 seconds and lets
  // it finish.
  for (int i = 0; i < 25; ++i) Frame();
  EXPECT_EQ(keys, (std::vector<std::string>{"W", "Esc", "click 640"}));
  EXPECT_TRUE(script.Finished());
}
