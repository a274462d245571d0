#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_keycode.h>
#include <glm/glm.hpp>

#include "engine/core/System.h"

namespace engine {

class ScriptedInput;

// Keys are SDL key codes (SDLK_w, SDLK_ESCAPE, ...): the symbol the layout gives, so "W" is W on
// every keyboard.
using Key = SDL_Keycode;

enum class InputEventType : uint8_t {
  KeyDown,
  KeyUp,
  Text,
  PointerMove,
  PointerDown,
  PointerUp,
  Wheel,
  TouchDown,
  TouchMove,
  TouchUp,
  PadAdded,
  PadRemoved,
  PadButtonDown,
  PadButtonUp,
  PadAxis,
};

// One input happening, in the order it arrived this frame. Positions are in drawable pixels,
// origin top-left, y down (the interface layer's screen space).
struct InputEvent {
  InputEventType type = InputEventType::KeyDown;
  Key key = SDLK_UNKNOWN;
  int button = 0;         // mouse button (1 left, 2 middle, 3 right) or pad button (SDL_GameControllerButton)
  int axis = 0;           // SDL_GameControllerAxis
  int pad = -1;           // pad slot
  int64_t pointerId = 0;  // -1 for the mouse, the finger id for touches
  glm::vec2 position{0};
  glm::vec2 delta{0};
  float value = 0;     // axis value in -1..1, wheel amount
  char text[32] = {};  // UTF-8, for Text
};

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int64_t fingerId = 0;
  glm::vec2 position{0};
  glm::vec2 deltaPosition{0};
  TouchPhase phase = TouchPhase::Began;
};

// Keyboard, text, pointer, touches and gamepads, all from SDL events (pushed test events do not
// update SDL's own key state, so it is never read). State is per frame: a key is "down" in the
// frame its press arrived, "held" until its release, "up" in the frame the release arrived.
class Input {
 public:
  // Opens SDL's event and game-controller parts; pads work in the background (headless runs,
  // virtual pads in tests). Safe to call more than once; the first pumping frame calls it.
  static bool Init();
  static void Shutdown();

  // Once per frame (later calls before EndFrame do nothing): forgets last frame's downs and
  // ups, polls SDL's queue when pumping is on, then feeds injected and scripted events.
  static void BeginFrame();
  static void EndFrame();
  // Turns one SDL event into input state; events that are not input go to the other-event
  // listener (the window takes resizes and close requests from there).
  static void ProcessEvent(const SDL_Event& event);
  // Queues an event for the next BeginFrame, after the events polled from SDL.
  static void Inject(const SDL_Event& event);
  // Whether BeginFrame polls SDL's queue (on by default). A loop that polls by itself turns it
  // off and hands every event to ProcessEvent.
  static void SetPumpEvents(bool on);
  static void SetOtherEventListener(std::function<void(const SDL_Event&)> listener);
  // Events due at given real seconds (tests, the headless runner); not owned, may be null.
  static void SetScript(ScriptedInput* script);

  // Pointer coordinates from SDL are in window units; the window sets how many drawable pixels
  // one unit is, and the screen size used for touches (which SDL gives as 0..1).
  static void SetPixelRatio(float ratio);
  static void SetScreenSize(glm::ivec2 size);
  static glm::ivec2 ScreenSize();

  // Keyboard.
  static bool GetKey(Key key);
  static bool GetKeyDown(Key key);
  static bool GetKeyUp(Key key);
  static bool anyKeyDown();
  static const std::string& inputString();  // text typed this frame

  // Mouse pointer.
  static glm::vec2 mousePosition();
  static bool mousePresent();  // a mouse event has been seen
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);

  // Touches: the fingers on the screen this frame, including those lifted this frame.
  static int touchCount();
  static Touch GetTouch(int index);

  // Gamepads. Pad -1 means any connected pad.
  static int GamepadCount();
  static bool GamepadConnected(int pad);
  static std::string GamepadName(int pad);
  static bool GetPadButton(int pad, SDL_GameControllerButton button);
  static bool GetPadButtonDown(int pad, SDL_GameControllerButton button);
  static bool GetPadButtonUp(int pad, SDL_GameControllerButton button);
  // -1..1; SDL's sign (stick y positive is down). For any pad, the value of largest magnitude.
  static float GetPadAxis(int pad, SDL_GameControllerAxis axis);

  // This frame's events in arrival order.
  static const std::vector<InputEvent>& FrameEvents();
  // Forgets every state and queued event (tests, scene-independent restarts).
  static void Reset();

  // A name from SDL ("W", "Escape", "Keypad Enter") to a key; SDLK_UNKNOWN when unknown.
  static Key KeyFromName(std::string_view name);
};

// The input part of the frame: Input::BeginFrame at the start of every frame.
class InputSystem : public System {
 public:
  void BeginFrame() override { Input::BeginFrame(); }
  void EndFrame() override { Input::EndFrame(); }
};

}  // namespace engine
