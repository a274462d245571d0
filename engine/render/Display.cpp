/*
 * Answers queries about the connected displays and the game's screen, each from one of two
 * sources. Display reads SDL unless a fake list is set, which then answers instead. Screen asks
 * the window LiveWindow finds, or else a single remembered record. Its setters write that record
 * first and then pass the change to a live window, so the requested values are still there once
 * the window is gone.
 */
#include "engine/render/Display.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/Window.h"

namespace engine {

namespace {

// The optional tells "no fakes" apart from a fake list with no displays, for which Count is 0.
std::optional<std::vector<DisplayInfo>>& Fake() {
  static std::optional<std::vector<DisplayInfo>> fake;
  return fake;
}

bool VideoReady() {
  if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
  return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
}

Resolution FromMode(const SDL_DisplayMode& m) { return Resolution{m.w, m.h, m.refresh_rate}; }

struct RememberedScreen {
  Resolution resolution;
  FullScreenMode mode = FullScreenMode::Windowed;
  int display = 0;
  bool set = false;
};

// Filled on first use from the first display's desktop mode, or 1280 by 720 at 60 when that is
// unknown. Fake displays must therefore be set before the first use, or before the next one after
// a reset, to count here.
RememberedScreen& Remembered() {
  static RememberedScreen r;
  if (!r.set) {
    r.resolution = Display::NativeResolution(0).value_or(Resolution{1280, 720, 60});
    r.set = true;
  }
  return r;
}

}  // namespace

int Display::Count() {
  if (Fake()) return static_cast<int>(Fake()->size());
  if (!VideoReady()) return 0;
  // SDL returns a negative number on failure, which becomes no displays.
  return std::max(SDL_GetNumVideoDisplays(), 0);
}

std::vector<DisplayInfo> Display::Monitors() {
  if (Fake()) return *Fake();
  std::vector<DisplayInfo> out;
  int n = Count();
  for (int i = 0; i < n; ++i) {
    DisplayInfo d;
    // A query that fails leaves its field at the default and the entry is still added, so list
    // positions match display indices.
    if (const char* name = SDL_GetDisplayName(i)) d.name = name;
    SDL_DisplayMode m;
    if (SDL_GetDesktopDisplayMode(i, &m) == 0) d.native = FromMode(m);
    SDL_Rect b;
    if (SDL_GetDisplayBounds(i, &b) == 0) d.x = b.x, d.y = b.y;
    d.modes = Resolutions(i);
    out.push_back(std::move(d));
  }
  return out;
}

std::vector<Resolution> Display::Resolutions(int display) {
  if (Fake()) {
    if (display < 0 || display >= static_cast<int>(Fake()->size())) return {};
    return (*Fake())[display].modes;
  }
  std::vector<Resolution> out;
  if (display < 0 || display >= Count()) return out;
  int n = SDL_GetNumDisplayModes(display);
  for (int i = 0; i < n; ++i) {
    SDL_DisplayMode m;
    if (SDL_GetDisplayMode(display, i, &m) == 0) out.push_back(FromMode(m));
  }
  return out;
}

std::optional<Resolution> Display::NativeResolution(int display) {
  if (Fake()) {
    if (display < 0 || display >= static_cast<int>(Fake()->size())) return std::nullopt;
    return (*Fake())[display].native;
  }
  if (display < 0 || display >= Count()) return std::nullopt;
  SDL_DisplayMode m;
  // An empty size counts as unknown, so that callers can use their own fallback.
  if (SDL_GetDesktopDisplayMode(display, &m) != 0 || m.w <= 0 || m.h <= 0) return std::nullopt;
  return FromMode(m);
}

void Display::SetFakeDisplays(std::vector<DisplayInfo> displays) { Fake() = std::move(displays); }
void Display::ClearFakeDisplays() { Fake().reset(); }
bool Display::HasFakeDisplays() { return Fake().has_value(); }

// Screen: the window when open (and not faked), else the remembered state.

namespace {
// Null sends Screen to the remembered record; fake displays force this even while a real window is
// open.
Window* LiveWindow() {
  Window* w = Window::Current();
  return w && w->isOpen() && !Display::HasFakeDisplays() ? w : nullptr;
}
}  // namespace

int Screen::width() {
  if (Window* w = LiveWindow()) return w->drawableSize().x;
  return Remembered().resolution.width;
}

int Screen::height() {
  if (Window* w = LiveWindow()) return w->drawableSize().y;
  return Remembered().resolution.height;
}

Resolution Screen::currentResolution() {
  if (Window* w = LiveWindow()) return w->currentResolution();
  return Remembered().resolution;
}

std::vector<Resolution> Screen::resolutions() { return Display::Resolutions(display()); }

bool Screen::fullScreen() { return fullScreenMode() != FullScreenMode::Windowed; }

void Screen::setFullScreen(bool on) {
  FullScreenMode current = fullScreenMode();
  // Returning early keeps an exclusive full-screen mode as it is; going on would turn it into
  // FullScreenWindow.
  if (on == (current != FullScreenMode::Windowed)) return;
  setFullScreenMode(on ? FullScreenMode::FullScreenWindow : FullScreenMode::Windowed);
}

FullScreenMode Screen::fullScreenMode() {
  if (Window* w = LiveWindow()) return w->mode();
  return Remembered().mode;
}

void Screen::setFullScreenMode(FullScreenMode mode) {
  Remembered().mode = mode;
  if (Window* w = LiveWindow()) w->SetMode(mode);
}

void Screen::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
  if (width <= 0 || height <= 0) return;
  RememberedScreen& r = Remembered();
  // Full screen keeps the remembered kind: exclusive stays exclusive, while windowed becomes
  // FullScreenWindow.
  FullScreenMode mode = fullScreen ? (r.mode == FullScreenMode::Windowed ? FullScreenMode::FullScreenWindow : r.mode)
                                   : FullScreenMode::Windowed;
  // A rate of 0 keeps the remembered one here, while the window below is still handed the 0.
  r.resolution = Resolution{width, height, refreshRate ? refreshRate : r.resolution.refreshRate};
  r.mode = mode;
  if (Window* w = LiveWindow()) w->SetResolution(width, height, mode, refreshRate);
}

void Screen::MoveToDisplay(int display) {
  // With two displays only 0 and 1 are accepted; other indices change nothing.
  if (display < 0 || display >= Display::Count()) return;
  Remembered().display = display;
  if (Window* w = LiveWindow()) w->MoveToDisplay(display);
}

int Screen::display() {
  if (Window* w = LiveWindow()) return w->displayIndex();
  return Remembered().display;
}

void Screen::ResetForTests() {
  RememberedScreen& r = Remembered();
  // Also clears the set flag, so the next use reads the native resolution again.
  r = RememberedScreen{};
}

}  // namespace engine
