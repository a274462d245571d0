/*
 * Turns SDL events into input state that game code can query, all kept in one static State. Each
 * frame BeginFrame drops what lasted one frame, then sends polled, injected and scripted events,
 * in that order, through ProcessEvent. That function updates the held, down and up records,
 * touches and pads, and also appends an InputEvent to the frame's list, so the query functions
 * only read what is already there. With a World present, EndFrame has to run before the next
 * BeginFrame can take effect. Nothing here locks, so the calls belong on one thread.
 */
#include "engine/input/Input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptedInput.h"

namespace engine {
namespace {

// SDL's button number is the index, and SDL counts from 1, so entries 1 to 7 are the useful ones.
// Higher buttons still produce events but have no held, down or up state.
constexpr int kMouseButtons = 8;

// The index of a slot in State::pads is the pad number callers use. A removed pad therefore leaves
// its slot behind with used off; erasing it would renumber the pads after it.
struct PadSlot {
  bool used = false;
  // SDL's id for this connection, not the device index. It is left in place on removal, so lookups
  // must test used as well.
  SDL_JoystickID instance = -1;
  SDL_GameController* controller = nullptr;  // none for a scripted pad
  std::string name;
  bool held[SDL_CONTROLLER_BUTTON_MAX] = {};
  bool down[SDL_CONTROLLER_BUTTON_MAX] = {};
  bool up[SDL_CONTROLLER_BUTTON_MAX] = {};
  float axes[SDL_CONTROLLER_AXIS_MAX] = {};
};

// A lifted touch stays listed until the next BeginFrame, but TouchById passes over it, so the same
// finger id going down again in that frame gets a slot of its own.
struct TouchSlot {
  Touch touch;
  bool lifted = false;  // ended this frame: reported once, then dropped
};

struct State {
  bool inited = false;
  bool initTried = false;  // a failed start is reported once
  bool pump = true;
  bool begun = false;  // this frame's BeginFrame has run
  float pixelRatio = 1;
  glm::ivec2 screen{1280, 720};
  std::function<void(const SDL_Event&)> other;
  ScriptedInput* script = nullptr;

  // Used as small sets: Contains is checked before each insert, so a key appears at most once in
  // each. Only held carries over from frame to frame.
  std::vector<Key> held, down, up;
  std::string text;
  glm::vec2 mouse{0};
  bool mouseSeen = false;
  bool mouseHeld[kMouseButtons] = {};
  bool mouseDown[kMouseButtons] = {};
  bool mouseUp[kMouseButtons] = {};
  std::vector<TouchSlot> touches;
  std::vector<PadSlot> pads;
  std::vector<InputEvent> events;
  // Events wait in injected and are processed from scratch. scratch is left empty after each use,
  // so both the injected and the scripted step can fill it.
  std::vector<SDL_Event> injected;
  std::vector<SDL_Event> scratch;

  // Room for ordinary frames without allocating; the vectors still grow when more arrives.
  State() {
    held.reserve(32);
    down.reserve(16);
    up.reserve(16);
    text.reserve(64);
    touches.reserve(10);
    pads.reserve(4);
    events.reserve(64);
    injected.reserve(32);
    scratch.reserve(32);
  }
};

State& S() {
  static State s;
  return s;
}

bool Contains(const std::vector<Key>& v, Key k) { return std::find(v.begin(), v.end(), k) != v.end(); }

// The pointer holds only until pads grows or is cleared, so use it at once and don't keep it.
PadSlot* PadByInstance(SDL_JoystickID id) {
  for (auto& p : S().pads)
    if (p.used && p.instance == id) return &p;
  return nullptr;
}

int PadIndex(const PadSlot* p) { return static_cast<int>(p - S().pads.data()); }

// Takes the lowest free slot before adding one: with pads 0, 1 and 2 and pad 1 unplugged, the next
// pad becomes 1. The reused slot is wiped so no buttons or axes of the former pad carry over.
PadSlot& NewPad(SDL_JoystickID id) {
  auto& pads = S().pads;
  for (auto& p : pads)
    if (!p.used) {
      p = PadSlot{};
      p.used = true;
      p.instance = id;
      return p;
    }
  pads.emplace_back();
  pads.back().used = true;
  pads.back().instance = id;
  return pads.back();
}

void Push(const InputEvent& e) { S().events.push_back(e); }

// Takes a device index, which is only good for opening; the instance id fetched from it is what
// later button, axis and removal events carry.
void AddPad(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (PadByInstance(id)) return;  // the added event repeats pads opened at start
  SDL_GameController* gc = SDL_GameControllerOpen(deviceIndex);
  if (!gc) {
    Log::Warning(std::string("Gamepad could not be opened: ") + SDL_GetError());
    return;
  }
  PadSlot& p = NewPad(id);
  p.controller = gc;
  const char* n = SDL_GameControllerName(gc);
  p.name = n ? n : "Gamepad";
  InputEvent e;
  e.type = InputEventType::PadAdded;
  e.pad = PadIndex(&p);
  Push(e);
}

// The releases are set as up flags in the freed slot, where GetPadButtonUp still finds them this
// frame. The event list gets just PadRemoved, with no PadButtonUp for each button.
void RemovePad(SDL_JoystickID id) {
  PadSlot* p = PadByInstance(id);
  if (!p) return;
  InputEvent e;
  e.type = InputEventType::PadRemoved;
  e.pad = PadIndex(p);
  // Buttons held at unplug count as released.
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
    if (p->held[b]) p->up[b] = true;
  if (p->controller) SDL_GameControllerClose(p->controller);
  p->used = false;
  // Cleared so that Shutdown can't close the same controller twice.
  p->controller = nullptr;
  Push(e);
}

// A pad that only sends scripted events still needs a slot.
PadSlot& PadFor(SDL_JoystickID id) {
  if (PadSlot* p = PadByInstance(id)) return *p;
  PadSlot& p = NewPad(id);
  p.name = "Scripted pad";
  InputEvent e;
  e.type = InputEventType::PadAdded;
  e.pad = PadIndex(&p);
  // Pushed before the caller adds its button or axis event, so readers of the list learn of the
  // pad first.
  Push(e);
  return p;
}

TouchSlot* TouchById(int64_t id) {
  for (auto& t : S().touches)
    if (t.touch.fingerId == id && !t.lifted) return &t;
  return nullptr;
}

// SDL gives touches as fractions of the window: (0.5, 0.25) on a 1280 by 720 screen becomes (640,
// 180).
glm::vec2 TouchPixels(float nx, float ny) {
  return {nx * static_cast<float>(S().screen.x), ny * static_cast<float>(S().screen.y)};
}

}  // namespace

bool Input::Init() {
  State& s = S();
  if (s.inited) return true;
  // Set before the attempt, so after a failure BeginFrame doesn't try again every frame. A direct
  // call to Init still does.
  s.initTried = true;
  // Pads must keep reporting without window focus: headless runs and virtual pads have none.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (SDL_InitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) {
    Log::Warning(std::string("Input devices unavailable: ") + SDL_GetError());
    return false;
  }
  s.inited = true;
  return true;
}

// Controllers are closed before the SDL part they belong to. initTried stays set, so after an
// earlier Init the pump doesn't reopen the devices by itself; Init must be called again.
void Input::Shutdown() {
  State& s = S();
  for (auto& p : s.pads)
    if (p.controller) SDL_GameControllerClose(p.controller);
  s.pads.clear();
  if (s.inited) SDL_QuitSubSystem(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER);
  s.inited = false;
}

void Input::BeginFrame() {
  State& s = S();
  // Both the input and the interface systems start the input frame; only the first counts.
  if (World::Exists()) {
    // Without a World this guard is skipped, and every call starts a new input frame.
    if (s.begun) return;
    s.begun = true;
  }
  s.down.clear();
  s.up.clear();
  s.text.clear();
  s.events.clear();
  std::memset(s.mouseDown, 0, sizeof(s.mouseDown));
  std::memset(s.mouseUp, 0, sizeof(s.mouseUp));
  // Touches that ended last frame have been visible for a whole frame and go now. The rest count
  // as stationary until a motion event says otherwise.
  std::erase_if(s.touches, [](const TouchSlot& t) { return t.lifted; });
  for (auto& t : s.touches) {
    t.touch.phase = TouchPhase::Stationary;
    t.touch.deltaPosition = glm::vec2(0);
  }
  // Free slots are cleared too, which ends the releases of a pad unplugged last frame.
  for (auto& p : s.pads) {
    std::memset(p.down, 0, sizeof(p.down));
    std::memset(p.up, 0, sizeof(p.up));
  }

  if (s.pump && !s.inited && !s.initTried) Init();  // pads need SDL's controller part, opened on first use
  if (s.pump && s.inited) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) ProcessEvent(e);
  }
  if (!s.injected.empty()) {
    // Swapping first means an event injected by the listener during this loop lands in the other
    // vector and waits for the next frame, instead of changing the vector being walked.
    s.scratch.swap(s.injected);
    s.injected.clear();
    for (const SDL_Event& e : s.scratch) ProcessEvent(e);
    s.scratch.clear();
  }
  if (s.script && !s.script->Finished()) {
    // Script times are compared with the world's real clock; with no World the time passed is 0.
    const double now = World::Exists() ? Clock::ToSeconds(World::Current().clock().realTicks) : 0.0;
    s.script->Release(now, static_cast<float>(s.screen.x), static_cast<float>(s.screen.y), s.scratch);
    for (const SDL_Event& e : s.scratch) ProcessEvent(e);
    s.scratch.clear();
  }
}

// Only reopens BeginFrame. Downs, ups, text and events stay readable until that next call clears
// them.
void Input::EndFrame() { S().begun = false; }

void Input::ProcessEvent(const SDL_Event& ev) {
  State& s = S();
  InputEvent e;
  switch (ev.type) {
    case SDL_KEYDOWN: {
      if (ev.key.repeat) return;  // auto-repeat is not a new press
      const Key k = ev.key.keysym.sym;
      if (!Contains(s.held, k)) s.held.push_back(k);
      if (!Contains(s.down, k)) s.down.push_back(k);
      e.type = InputEventType::KeyDown;
      e.key = k;
      Push(e);
      return;
    }
    case SDL_KEYUP: {
      const Key k = ev.key.keysym.sym;
      // A key pressed and released within one frame ends up in both down and up but not in held,
      // so a quick tap is not lost.
      std::erase(s.held, k);
      if (!Contains(s.up, k)) s.up.push_back(k);
      e.type = InputEventType::KeyUp;
      e.key = k;
      Push(e);
      return;
    }
    case SDL_TEXTINPUT: {
      e.type = InputEventType::Text;
      // SDL's text is NUL-terminated within its 32 bytes; copy it whole and keep the end closed.
      static_assert(sizeof(e.text) == sizeof(ev.text.text));
      std::memcpy(e.text, ev.text.text, sizeof(e.text));
      e.text[sizeof(e.text) - 1] = '\0';
      // Several text events in one frame are joined in arrival order.
      s.text += e.text;
      Push(e);
      return;
    }
    case SDL_MOUSEMOTION: {
      if (ev.motion.which == SDL_TOUCH_MOUSEID) return;  // touches arrive as touches
      // Window units to drawable pixels: with a ratio of 2, (100, 50) becomes (200, 100).
      const glm::vec2 p = glm::vec2(ev.motion.x, ev.motion.y) * s.pixelRatio;
      e.type = InputEventType::PointerMove;
      e.pointerId = -1;
      // Measured from the position the last mouse event left, in pixels, rather than from SDL's
      // own relative motion in window units.
      e.delta = p - s.mouse;
      e.position = p;
      s.mouse = p;
      s.mouseSeen = true;
      Push(e);
      return;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (ev.button.which == SDL_TOUCH_MOUSEID) return;
      const bool isDown = ev.type == SDL_MOUSEBUTTONDOWN;
      const glm::vec2 p = glm::vec2(ev.button.x, ev.button.y) * s.pixelRatio;
      s.mouse = p;
      s.mouseSeen = true;
      const int b = ev.button.button;
      // Guards the arrays only; the event below is pushed for buttons outside the range too.
      if (b >= 0 && b < kMouseButtons) {
        s.mouseHeld[b] = isDown;
        (isDown ? s.mouseDown : s.mouseUp)[b] = true;
      }
      e.type = isDown ? InputEventType::PointerDown : InputEventType::PointerUp;
      e.pointerId = -1;
      e.button = b;
      e.position = p;
      Push(e);
      return;
    }
    case SDL_MOUSEWHEEL: {
      if (ev.wheel.which == SDL_TOUCH_MOUSEID) return;
      e.type = InputEventType::Wheel;
      e.pointerId = -1;
      // The last known pointer position stands in as the place of the scroll.
      e.position = s.mouse;
      e.delta = glm::vec2(ev.wheel.preciseX, ev.wheel.preciseY);
      e.value = ev.wheel.preciseY;
      Push(e);
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const int64_t id = ev.tfinger.fingerId;
      const glm::vec2 p = TouchPixels(ev.tfinger.x, ev.tfinger.y);
      TouchSlot* t = TouchById(id);
      if (ev.type == SDL_FINGERDOWN) {
        // A second down for a finger still on the screen restarts its slot instead of adding
        // another.
        if (!t) {
          s.touches.push_back(TouchSlot{});
          t = &s.touches.back();
        }
        t->touch = Touch{id, p, glm::vec2(0), TouchPhase::Began};
        e.type = InputEventType::TouchDown;
      } else {
        if (!t) return;  // a finger we never saw go down
        // Summed over the frame: moves of 3 and then 4 pixels give 7. BeginFrame sets it back to
        // zero.
        t->touch.deltaPosition += p - t->touch.position;
        t->touch.position = p;
        if (ev.type == SDL_FINGERUP) {
          // Replaces even Began, so a tap that starts and ends in one frame shows only Ended
          // through GetTouch. The event list has both TouchDown and TouchUp.
          t->touch.phase = TouchPhase::Ended;
          t->lifted = true;
          e.type = InputEventType::TouchUp;
        } else {
          // Began is kept for the whole first frame, so a finger that lands and moves at once is
          // still seen as new.
          if (t->touch.phase != TouchPhase::Began) t->touch.phase = TouchPhase::Moved;
          e.type = InputEventType::TouchMove;
        }
      }
      e.pointerId = id;
      e.position = p;
      // The movement of this one event as SDL reports it, unlike the touch's deltaPosition, which
      // covers the frame.
      e.delta =
          glm::vec2(ev.tfinger.dx * static_cast<float>(s.screen.x), ev.tfinger.dy * static_cast<float>(s.screen.y));
      Push(e);
      return;
    }
    // For the added event SDL puts a device index in which; for the removed event it is the
    // instance id.
    case SDL_CONTROLLERDEVICEADDED: AddPad(ev.cdevice.which); return;
    case SDL_CONTROLLERDEVICEREMOVED: RemovePad(ev.cdevice.which); return;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const int b = ev.cbutton.button;
      if (b < 0 || b >= SDL_CONTROLLER_BUTTON_MAX) return;
      PadSlot& p = PadFor(ev.cbutton.which);
      const bool isDown = ev.type == SDL_CONTROLLERBUTTONDOWN;
      // Repeats of the current state set no flags and push no event, so down and up mark real
      // changes.
      if (isDown == p.held[b]) return;  // no change
      p.held[b] = isDown;
      (isDown ? p.down : p.up)[b] = true;
      e.type = isDown ? InputEventType::PadButtonDown : InputEventType::PadButtonUp;
      e.pad = PadIndex(&p);
      e.button = b;
      Push(e);
      return;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const int a = ev.caxis.axis;
      if (a < 0 || a >= SDL_CONTROLLER_AXIS_MAX) return;
      PadSlot& p = PadFor(ev.caxis.which);
      // SDL's range is -32768 to 32767. The lowest value divides to slightly below -1, hence the
      // clamp. No dead zone is applied.
      const float v = std::clamp(static_cast<float>(ev.caxis.value) / 32767.0f, -1.0f, 1.0f);
      p.axes[a] = v;
      e.type = InputEventType::PadAxis;
      e.pad = PadIndex(&p);
      e.axis = a;
      e.value = v;
      Push(e);
      return;
    }
    default:
      if (s.other) s.other(ev);
      return;
  }
}

void Input::Inject(const SDL_Event& event) { S().injected.push_back(event); }
void Input::SetPumpEvents(bool on) { S().pump = on; }
void Input::SetOtherEventListener(std::function<void(const SDL_Event&)> listener) { S().other = std::move(listener); }
// Only the pointer is kept, so the script must outlive its use here or be replaced by null first.
void Input::SetScript(ScriptedInput* script) { S().script = script; }
void Input::SetPixelRatio(float ratio) { S().pixelRatio = ratio > 0 ? ratio : 1.0f; }
// A size with a zero or negative side is ignored and touches keep scaling by the last usable one.
void Input::SetScreenSize(glm::ivec2 size) {
  if (size.x > 0 && size.y > 0) S().screen = size;
}
glm::ivec2 Input::ScreenSize() { return S().screen; }

bool Input::GetKey(Key key) { return Contains(S().held, key); }
bool Input::GetKeyDown(Key key) { return Contains(S().down, key); }
bool Input::GetKeyUp(Key key) { return Contains(S().up, key); }
// Counts keys, mouse buttons and pad buttons pressed this frame; touches are not included.
bool Input::anyKeyDown() {
  const State& s = S();
  if (!s.down.empty()) return true;
  for (int b = 0; b < kMouseButtons; ++b)
    if (s.mouseDown[b]) return true;
  for (const auto& p : s.pads)
    for (bool d : p.down)
      if (d) return true;
  return false;
}
// Refers to the live string, which the next BeginFrame empties. Copy it to keep it longer.
const std::string& Input::inputString() { return S().text; }

glm::vec2 Input::mousePosition() { return S().mouse; }
bool Input::mousePresent() { return S().mouseSeen; }
bool Input::GetMouseButton(int b) { return b >= 0 && b < kMouseButtons && S().mouseHeld[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kMouseButtons && S().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kMouseButtons && S().mouseUp[b]; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int index) {
  const auto& t = S().touches;
  // The default Touch has phase Began and finger 0, so it can look like a real one; check the
  // index against touchCount first.
  if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
  return t[static_cast<size_t>(index)].touch;
}

// This is not a bound for pad numbers: with slot 0 free and slot 1 in use the count is 1, yet the
// connected pad is number 1.
int Input::GamepadCount() {
  int n = 0;
  for (const auto& p : S().pads) n += p.used ? 1 : 0;
  return n;
}
bool Input::GamepadConnected(int pad) {
  const auto& pads = S().pads;
  return pad >= 0 && pad < static_cast<int>(pads.size()) && pads[static_cast<size_t>(pad)].used;
}
std::string Input::GamepadName(int pad) {
  return GamepadConnected(pad) ? S().pads[static_cast<size_t>(pad)].name : std::string();
}

namespace {
// Tests one connected pad, or with a negative number each connected pad until f accepts one. A pad
// number that isn't connected gives false.
template <class F>
bool AnyPad(int pad, F f) {
  const auto& pads = S().pads;
  if (pad >= 0) return Input::GamepadConnected(pad) ? f(pads[static_cast<size_t>(pad)]) : false;
  for (const auto& p : pads)
    if (p.used && f(p)) return true;
  return false;
}
// Must be checked before the button is used as an index, since SDL_CONTROLLER_BUTTON_INVALID is
// -1.
bool ValidButton(SDL_GameControllerButton b) { return b >= 0 && b < SDL_CONTROLLER_BUTTON_MAX; }
}  // namespace

bool Input::GetPadButton(int pad, SDL_GameControllerButton b) {
  return ValidButton(b) && AnyPad(pad, [b](const PadSlot& p) { return p.held[b]; });
}
bool Input::GetPadButtonDown(int pad, SDL_GameControllerButton b) {
  return ValidButton(b) && AnyPad(pad, [b](const PadSlot& p) { return p.down[b]; });
}
bool Input::GetPadButtonUp(int pad, SDL_GameControllerButton b) {
  // A pad unplugged this frame still reports the releases of its held buttons.
  if (!ValidButton(b)) return false;
  // Reads the slots directly because AnyPad skips those no longer in use, which is where an
  // unplugged pad's releases sit.
  const auto& pads = S().pads;
  if (pad >= 0) return pad < static_cast<int>(pads.size()) && pads[static_cast<size_t>(pad)].up[b];
  for (const auto& p : pads)
    if (p.up[b]) return true;
  return false;
}
float Input::GetPadAxis(int pad, SDL_GameControllerAxis a) {
  if (a < 0 || a >= SDL_CONTROLLER_AXIS_MAX) return 0;
  const auto& pads = S().pads;
  if (pad >= 0) return GamepadConnected(pad) ? pads[static_cast<size_t>(pad)].axes[a] : 0.0f;
  // Compares by magnitude but keeps the sign: -0.8 on one pad beats 0.5 on another and is returned
  // as -0.8. On a tie the lower slot wins.
  float best = 0;
  for (const auto& p : pads)
    if (p.used && std::fabs(p.axes[a]) > std::fabs(best)) best = p.axes[a];
  return best;
}

// The reference is to the live list; processing another event can move its elements, and the next
// BeginFrame clears it.
const std::vector<InputEvent>& Input::FrameEvents() { return S().events; }

// Set-up choices such as pumping, pixel ratio, screen size and the listener are kept. Held keys
// and buttons are dropped silently, with no up flags or events.
void Input::Reset() {
  State& s = S();
  s.held.clear();
  s.down.clear();
  s.up.clear();
  s.text.clear();
  s.events.clear();
  s.injected.clear();
  s.touches.clear();
  s.mouse = glm::vec2(0);
  s.mouseSeen = false;
  std::memset(s.mouseHeld, 0, sizeof(s.mouseHeld));
  std::memset(s.mouseDown, 0, sizeof(s.mouseDown));
  std::memset(s.mouseUp, 0, sizeof(s.mouseUp));
  for (auto& p : s.pads) {
    // Real pads stay open and keep their numbers; just their readings go back to zero.
    if (p.controller) {
      std::memset(p.held, 0, sizeof(p.held));
      std::memset(p.down, 0, sizeof(p.down));
      std::memset(p.up, 0, sizeof(p.up));
      std::memset(p.axes, 0, sizeof(p.axes));
    } else {
      p.used = false;  // scripted pads go with the script
    }
  }
  // Lets BeginFrame run again even if the current frame had already started.
  s.begun = false;
  s.script = nullptr;
}

Key Input::KeyFromName(std::string_view name) {
  if (name.empty()) return SDLK_UNKNOWN;
  // A string_view need not end in NUL, which SDL's C functions require.
  std::string n(name);
  Key k = SDL_GetKeyFromName(n.c_str());
  if (k != SDLK_UNKNOWN) return k;
  // Before the video part starts SDL has no key map: named keys go through their scan code.
  const SDL_Scancode sc = SDL_GetScancodeFromName(n.c_str());
  // Punctuation and control keys need their own cases because their key codes are characters,
  // while the general conversion at the end sets a marker bit and would give a different key. The
  // result follows the US layout.
  switch (sc) {
    case SDL_SCANCODE_UNKNOWN: return SDLK_UNKNOWN;
    case SDL_SCANCODE_RETURN: return SDLK_RETURN;
    case SDL_SCANCODE_ESCAPE: return SDLK_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return SDLK_BACKSPACE;
    case SDL_SCANCODE_TAB: return SDLK_TAB;
    case SDL_SCANCODE_SPACE: return SDLK_SPACE;
    case SDL_SCANCODE_DELETE: return SDLK_DELETE;
    case SDL_SCANCODE_MINUS: return SDLK_MINUS;
    case SDL_SCANCODE_EQUALS: return SDLK_EQUALS;
    case SDL_SCANCODE_LEFTBRACKET: return SDLK_LEFTBRACKET;
    case SDL_SCANCODE_RIGHTBRACKET: return SDLK_RIGHTBRACKET;
    case SDL_SCANCODE_BACKSLASH: return SDLK_BACKSLASH;
    case SDL_SCANCODE_SEMICOLON: return SDLK_SEMICOLON;
    case SDL_SCANCODE_APOSTROPHE: return SDLK_QUOTE;
    case SDL_SCANCODE_GRAVE: return SDLK_BACKQUOTE;
    case SDL_SCANCODE_COMMA: return SDLK_COMMA;
    case SDL_SCANCODE_PERIOD: return SDLK_PERIOD;
    case SDL_SCANCODE_SLASH: return SDLK_SLASH;
    default:
      // Scan codes for letters run in alphabetical order: W is 22 after A, and SDLK_a + 22 is
      // SDLK_w.
      if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return SDLK_a + (sc - SDL_SCANCODE_A);
      // Scan codes run 1 to 9 and then 0, but in the character codes 0 comes before 1, so zero
      // can't share this offset.
      if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return SDLK_1 + (sc - SDL_SCANCODE_1);
      if (sc == SDL_SCANCODE_0) return SDLK_0;
      // Keys without a character, such as F1 or the arrows, have key codes defined by this very
      // conversion.
      return SDL_SCANCODE_TO_KEYCODE(sc);
  }
}

}  // namespace engine
