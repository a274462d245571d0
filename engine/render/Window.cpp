#include "engine/render/Window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/detail/GL.h"
#include "engine/render/detail/Texture.h"

namespace engine {

namespace {
Window* current = nullptr;

Uint32 SdlFullScreenFlags(FullScreenMode mode) {
  switch (mode) {
    case FullScreenMode::FullScreenWindow: return SDL_WINDOW_FULLSCREEN_DESKTOP;
    case FullScreenMode::ExclusiveFullScreen: return SDL_WINDOW_FULLSCREEN;
    default: return 0;
  }
}
}  // namespace

Window* Window::Current() { return current; }

Window::~Window() { Close(); }

bool Window::Open(const WindowOptions& options) {
  Close();
  options_ = options;
  if (options.headless) {
    // The offscreen driver gives a GL context with no X server; it must win over whatever the
    // environment asks for, so the override priority.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
      const char* driver = SDL_GetCurrentVideoDriver();
      if (driver && std::string(driver) != "offscreen") SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
  }
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Log::Error(std::string("No video: ") + SDL_GetError());
      return false;
    }
    videoInited_ = true;
  }

  // One extra hold on the GL library for the whole run: SDL unloads it with its last GL window,
  // and an unloaded driver leaves its own allocations looking leaked to the leak checker.
  static bool glLibraryHeld = false;
  if (!glLibraryHeld) glLibraryHeld = SDL_GL_LoadLibrary(nullptr) == 0;

  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (options.headless)
    flags |= SDL_WINDOW_HIDDEN;
  else
    flags |= SdlFullScreenFlags(options.mode);
  int display = std::clamp(options.display, 0, std::max(SDL_GetNumVideoDisplays() - 1, 0));
  int pos = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));

  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // No depth on the window's own buffer: the cameras draw into the renderer's scene target, which
  // has its own, and the interface needs none; a screenful of depth would only sit there.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);

  window_ =
      SDL_CreateWindow(options.title.c_str(), pos, pos, std::max(options.width, 1), std::max(options.height, 1), flags);
  if (!window_) {
    // A driver without GL (the dummy one) can still give a window for the loop to run with.
    window_ = SDL_CreateWindow(options.title.c_str(), pos, pos, std::max(options.width, 1), std::max(options.height, 1),
                               flags & ~SDL_WINDOW_OPENGL);
    if (!window_) {
      Log::Error(std::string("Cannot open a window: ") + SDL_GetError());
      return false;
    }
    Log::Warning("No OpenGL on this video driver; running without drawing");
  }
  mode_ = options.headless ? FullScreenMode::Windowed : options.mode;
  current = this;
  if (SDL_GetWindowFlags(window_) & SDL_WINDOW_OPENGL) {
    if (!MakeContext()) Log::Warning("No OpenGL 3.3 or ES 3.0 context; running without drawing");
  }
  if (hasGL()) SetVSync(options.vsync && !options.headless);
  SyncScreenSize();
  return true;
}

bool Window::MakeContext() {
  context_ = SDL_GL_CreateContext(window_);
  es_ = false;
  if (!context_) {
    // Some drivers only offer GLES; the shaders are written to run there too.
    std::string why = SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
      Log::Warning("OpenGL context failed: " + why + "; GLES: " + SDL_GetError());
      return false;
    }
    es_ = true;
  }
  SDL_GL_MakeCurrent(window_, context_);
  if (!gl::Load()) {
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    return false;
  }
  auto text = [](GLenum e) {
    const GLubyte* s = gl::GetString(e);
    return s ? std::string(reinterpret_cast<const char*>(s)) : std::string("?");
  };
  glDescription_ = text(GL_VERSION) + " / " + text(GL_RENDERER);
  // Textures made before this context (or for an older one) upload again on first use.
  Textures::Instance().ForgetGL();
  return true;
}

void Window::Close() {
  if (current == this) current = nullptr;
  if (context_) {
    Textures::Instance().ReleaseGL();
    gl::Unload();
    SDL_GL_DeleteContext(context_);
    context_ = nullptr;
  }
  if (window_) {
    SDL_DestroyWindow(window_);
    window_ = nullptr;
  }
  // The video part stays up until the process ends (the next window needs it anyway).
  videoInited_ = false;
}

glm::ivec2 Window::size() const {
  if (!window_) return {0, 0};
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

glm::ivec2 Window::drawableSize() const {
  if (!window_) return {0, 0};
  int w = 0, h = 0;
  if (context_)
    SDL_GL_GetDrawableSize(window_, &w, &h);
  else
    SDL_GetWindowSize(window_, &w, &h);
  return {w, h};
}

float Window::pixelRatio() const {
  glm::ivec2 s = size(), d = drawableSize();
  return s.x > 0 ? static_cast<float>(d.x) / s.x : 1.f;
}

void Window::SetMode(FullScreenMode mode) {
  if (!window_) return;
  if (options_.headless) {
    mode_ = mode;  // nothing to show; remember so the game sees its choice
    return;
  }
  if (SDL_SetWindowFullscreen(window_, SdlFullScreenFlags(mode)) != 0) {
    Log::Warning(std::string("Window mode change failed: ") + SDL_GetError());
    return;
  }
  mode_ = mode;
  SyncScreenSize();
}

bool Window::SetResolution(int width, int height, FullScreenMode mode, int refreshRate) {
  if (!window_ || width <= 0 || height <= 0) return false;
  if (!options_.headless && mode == FullScreenMode::ExclusiveFullScreen) {
    SDL_DisplayMode want{0, width, height, refreshRate, nullptr}, got;
    if (SDL_GetClosestDisplayMode(displayIndex(), &want, &got)) SDL_SetWindowDisplayMode(window_, &got);
  }
  if (mode == FullScreenMode::Windowed || options_.headless) SDL_SetWindowSize(window_, width, height);
  SetMode(mode);
  SyncScreenSize();
  return true;
}

Resolution Window::currentResolution() const {
  if (!window_) return {};
  if (mode_ == FullScreenMode::Windowed || options_.headless) {
    glm::ivec2 d = drawableSize();
    SDL_DisplayMode m;
    int hz = SDL_GetCurrentDisplayMode(displayIndex(), &m) == 0 ? m.refresh_rate : 0;
    return {d.x, d.y, hz};
  }
  SDL_DisplayMode m;
  if (SDL_GetWindowDisplayMode(window_, &m) == 0 && mode_ == FullScreenMode::ExclusiveFullScreen)
    return {m.w, m.h, m.refresh_rate};
  glm::ivec2 d = drawableSize();
  return {d.x, d.y, SDL_GetCurrentDisplayMode(displayIndex(), &m) == 0 ? m.refresh_rate : 0};
}

int Window::displayIndex() const {
  if (!window_) return 0;
  return std::max(SDL_GetWindowDisplayIndex(window_), 0);
}

void Window::MoveToDisplay(int display) {
  if (!window_ || display < 0 || display >= SDL_GetNumVideoDisplays()) return;
  FullScreenMode mode = mode_;
  if (mode != FullScreenMode::Windowed && !options_.headless) SDL_SetWindowFullscreen(window_, 0);
  int pos = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
  SDL_SetWindowPosition(window_, pos, pos);
  if (mode != FullScreenMode::Windowed) SetMode(mode);
  SyncScreenSize();
}

bool Window::SetVSync(bool on) {
  vsync_ = false;
  if (!context_) return false;
  if (!on) {
    SDL_GL_SetSwapInterval(0);
    return true;
  }
  // Adaptive first (a late frame tears rather than waits a whole period), then plain.
  vsync_ = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;
  return vsync_;
}

void Window::WaitForNextFrame() {
  if (targetFps_ <= 0) return;
  // Asleep until the frame's deadline: a wait that spins keeps a core busy at an idle screen.
  using Clock = std::chrono::steady_clock;
  const int64_t period = 1'000'000'000 / targetFps_;
  const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
  if (nextFrameNanos_ == 0 || now > nextFrameNanos_ + period) nextFrameNanos_ = now;  // fell behind: no catch-up
  nextFrameNanos_ += period;
  std::this_thread::sleep_until(Clock::time_point(std::chrono::nanoseconds(nextFrameNanos_)));
}

void Window::WaitForEventOr(double seconds) {
  nextFrameNanos_ = 0;
  SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
}

void Window::Swap() {
  if (window_ && context_) SDL_GL_SwapWindow(window_);
}

bool Window::HandleEvent(const SDL_Event& e) {
  if (!window_) return false;
  if (e.type == SDL_QUIT) return true;
  if (e.type == SDL_WINDOWEVENT && e.window.windowID == SDL_GetWindowID(window_)) {
    switch (e.window.event) {
      case SDL_WINDOWEVENT_CLOSE: return true;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
      case SDL_WINDOWEVENT_RESIZED:
      case SDL_WINDOWEVENT_DISPLAY_CHANGED: SyncScreenSize(); break;
      default: break;
    }
  }
  return false;
}

void Window::SyncScreenSize() {
  glm::ivec2 d = drawableSize();
  if (d.x > 0 && d.y > 0) Renderer2D::Instance().SetScreenSize(d);
}

}  // namespace engine
