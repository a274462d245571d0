/*
 * Builds SDL events from simple calls or script lines, keeps them in one list sorted by time, and
 * hands them out as the clock passes them. The helpers reach Insert directly or through Add, and
 * it places an entry at or after next_, the index of the first event not yet sent. Release copies
 * due events to the caller and moves next_ on. It is meant to run once per frame, because the up
 * events of key presses and clicks are held back by comparing their time with the previous
 * Release.
 */
#include "engine/input/ScriptedInput.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <string>

#include "engine/input/Input.h"

namespace engine {
namespace {

SDL_Event KeyEvent(SDL_Keycode key, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
  return e;
}

SDL_Event MouseButton(float x, float y, int button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  e.button.button = static_cast<Uint8>(button);
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = static_cast<Sint32>(x);
  e.button.y = static_cast<Sint32>(y);
  return e;
}

SDL_Event Finger(Uint32 type, int64_t finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;  // pixels until released
  e.tfinger.y = y;
  e.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
  return e;
}

// Cuts the first word off s and leaves s at the blank behind it: "1.5 key a" gives "1.5" and
// leaves " key a". An empty result means that only blanks were left, which AddLine uses to check
// that a line has ended.
std::string_view NextWord(std::string_view& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string_view::npos) {
    s = {};
    return {};
  }
  s.remove_prefix(b);
  size_t e = s.find_first_of(" \t\r");
  std::string_view w = s.substr(0, e);
  s.remove_prefix(e == std::string_view::npos ? s.size() : e);
  return w;
}

// The whole word must be a number: for "1.5s" from_chars stops at the s, so r.ptr is not end and
// the word is refused. out may have been written even then.
bool ParseNumber(std::string_view w, double& out) {
  if (w.empty()) return false;
  const char* end = w.data() + w.size();
  auto r = std::from_chars(w.data(), end, out);
  return r.ec == std::errc() && r.ptr == end;
}

}  // namespace

void ScriptedInput::Insert(double seconds, const SDL_Event& event, bool touchPixels, bool nextFrame) {
  Entry e{seconds, order_++, event, touchPixels, nextFrame};
  // The search starts at next_ because entries before it have been sent. An event added with a
  // time already past therefore lands among the unsent ones and goes out with the next Release.
  // The new entry has the highest order so far, so it sorts behind entries of equal time.
  auto pos = std::upper_bound(entries_.begin() + static_cast<long>(next_), entries_.end(), e,
                              [](const Entry& a, const Entry& b) {
                                return a.seconds != b.seconds ? a.seconds < b.seconds : a.order < b.order;
                              });
  entries_.insert(pos, e);
}

void ScriptedInput::Add(double seconds, const SDL_Event& event) { Insert(seconds, event, false); }

void ScriptedInput::KeyDown(double seconds, SDL_Keycode key) { Add(seconds, KeyEvent(key, true)); }
void ScriptedInput::KeyUp(double seconds, SDL_Keycode key) { Add(seconds, KeyEvent(key, false)); }
void ScriptedInput::KeyPress(double seconds, SDL_Keycode key) {
  KeyDown(seconds, key);
  // The up has the same time as the down and sorts behind it by order, so the pair stays in
  // sequence without an invented duration.
  Insert(seconds, KeyEvent(key, false), false, true);
}

void ScriptedInput::Text(double seconds, std::string_view utf8) {
  // SDL sends long texts in pieces of up to 31 bytes, cut between characters.
  while (!utf8.empty()) {
    // One byte of the SDL buffer stays free for the terminating zero, which the zeroed event
    // supplies. If the byte at the cut continues a UTF-8 character, the cut moves back to where
    // that character starts: with a three-byte character at offset 30, n goes from 31 to 30.
    size_t n = std::min<size_t>(utf8.size(), SDL_TEXTINPUTEVENT_TEXT_SIZE - 1);
    while (n < utf8.size() && n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80) --n;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, utf8.data(), n);
    Add(seconds, e);
    utf8.remove_prefix(n);
  }
}

void ScriptedInput::PointerMove(double seconds, float x, float y) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = static_cast<Sint32>(x);
  e.motion.y = static_cast<Sint32>(y);
  Add(seconds, e);
}
void ScriptedInput::PointerDown(double seconds, float x, float y, int button) {
  Add(seconds, MouseButton(x, y, button, true));
}
void ScriptedInput::PointerUp(double seconds, float x, float y, int button) {
  Add(seconds, MouseButton(x, y, button, false));
}
void ScriptedInput::Click(double seconds, float x, float y) {
  PointerMove(seconds, x, y);
  PointerDown(seconds, x, y);
  Insert(seconds, MouseButton(x, y, 1, false), false, true);
}

void ScriptedInput::TouchDown(double seconds, int64_t finger, float x, float y) {
  Insert(seconds, Finger(SDL_FINGERDOWN, finger, x, y), true);
}
void ScriptedInput::TouchMove(double seconds, int64_t finger, float x, float y) {
  Insert(seconds, Finger(SDL_FINGERMOTION, finger, x, y), true);
}
void ScriptedInput::TouchUp(double seconds, int64_t finger, float x, float y) {
  Insert(seconds, Finger(SDL_FINGERUP, finger, x, y), true);
}

void ScriptedInput::PadButton(double seconds, int instanceId, SDL_GameControllerButton button, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
  e.cbutton.which = instanceId;
  e.cbutton.button = static_cast<Uint8>(button);
  e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
  Add(seconds, e);
}
void ScriptedInput::PadAxis(double seconds, int instanceId, SDL_GameControllerAxis axis, float value) {
  SDL_Event e{};
  e.type = SDL_CONTROLLERAXISMOTION;
  e.caxis.which = instanceId;
  e.caxis.axis = static_cast<Uint8>(axis);
  // Full deflection maps to 32767 on both sides, so -1 gives -32767. The clamp keeps larger values
  // from overflowing Sint16.
  e.caxis.value = static_cast<Sint16>(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
  Add(seconds, e);
}

bool ScriptedInput::AddLine(std::string_view line, std::string* error) {
  auto fail = [&](const std::string& m) {
    if (error) *error = m;
    return false;
  };
  std::string_view rest = line;
  double t = 0;
  std::string_view w = NextWord(rest);
  // A blank line fails here too, since its first word is empty and ParseNumber refuses that.
  if (!ParseNumber(w, t) || t < 0) return fail("expected a time in seconds, got '" + std::string(w) + "'");
  std::string_view cmd = NextWord(rest);
  if (cmd == "key" || cmd == "keydown" || cmd == "keyup") {
    std::string_view name = NextWord(rest);
    if (name.empty() || !NextWord(rest).empty()) return fail("expected one key name after '" + std::string(cmd) + "'");
    const SDL_Keycode k = Input::KeyFromName(name);
    if (k == SDLK_UNKNOWN) return fail("unknown key '" + std::string(name) + "'");
    if (cmd == "key")
      KeyPress(t, k);
    else if (cmd == "keydown")
      KeyDown(t, k);
    else
      KeyUp(t, k);
    return true;
  }
  if (cmd == "text") {
    // Only the blanks before the text are skipped. The rest is not split into words, so spaces
    // inside it are typed as written.
    size_t b = rest.find_first_not_of(" \t");
    if (b == std::string_view::npos) return fail("expected a text after 'text'");
    Text(t, rest.substr(b));
    return true;
  }
  if (cmd == "move" || cmd == "click") {
    double x = 0, y = 0;
    // The order of the tests matters: || runs left to right, so x takes the first word, y the
    // second, and the last test refuses a third.
    if (!ParseNumber(NextWord(rest), x) || !ParseNumber(NextWord(rest), y) || !NextWord(rest).empty())
      return fail("expected '" + std::string(cmd) + " X Y'");
    if (cmd == "move")
      PointerMove(t, static_cast<float>(x), static_cast<float>(y));
    else
      Click(t, static_cast<float>(x), static_cast<float>(y));
    return true;
  }
  return fail("unknown input '" + std::string(cmd) + "'");
}

void ScriptedInput::Release(double now, float screenWidth, float screenHeight, std::vector<SDL_Event>& out) {
  // Example with a key press at 1.0: if the last release was at 0.98 and now is 1.02, the down
  // goes out, but the up stops the loop because 1.0 > 0.98. The next call compares 1.0 with 1.02
  // and sends it.
  while (next_ < entries_.size() && entries_[next_].seconds <= now) {
    // A release that pairs with a press waits for the next frame; what follows waits with it.
    if (entries_[next_].nextFrame && entries_[next_].seconds > lastRelease_) break;
    SDL_Event e = entries_[next_].event;
    if (entries_[next_].touchPixels) {
      // Scaling works on the copy e. At a width of 1920, pixel 960 becomes 0.5; a screen without
      // size gives 0 instead of a division by zero.
      e.tfinger.x = screenWidth > 0 ? e.tfinger.x / screenWidth : 0;
      e.tfinger.y = screenHeight > 0 ? e.tfinger.y / screenHeight : 0;
    }
    out.push_back(e);
    ++next_;
  }
  // Set after the loop, which needs the time of the previous call to hold back up events.
  lastRelease_ = now;
  if (next_ == entries_.size()) {
    entries_.clear();
    next_ = 0;
  }
}

void ScriptedInput::Clear() {
  entries_.clear();
  next_ = 0;
  // Below any time AddLine accepts, so that a press at time 0 still has its up held back in the
  // first Release.
  lastRelease_ = -1;
}

}  // namespace engine
