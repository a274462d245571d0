#pragma once
#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "engine/render/Display.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct WindowOptions {
  std::string title = "Brackenmoor";
  int width = 1280;
  int height = 720;
  FullScreenMode mode = FullScreenMode::Windowed;
  int display = 0;
  bool resizable = true;
  bool vsync = true;
  // No visible window: SDL's offscreen driver (GL without an X server), or no GL at all.
  bool headless = false;
};

// The game window and its GL context. Only one is open at a time.
class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  static Window* Current();

  // False when no window could be made. A window without GL (hasGL() false) is not an error:
  // the game then runs without drawing.
  bool Open(const WindowOptions& options);
  void Close();
  bool isOpen() const { return window_ != nullptr; }
  bool hasGL() const { return context_ != nullptr; }
  bool isES() const { return es_; }  // context is OpenGL ES 3.0 (fallback)
  bool headless() const { return options_.headless; }
  const std::string& glDescription() const { return glDescription_; }

  glm::ivec2 size() const;          // window size in screen coordinates
  glm::ivec2 drawableSize() const;  // in pixels (larger on high-DPI screens)
  float pixelRatio() const;         // drawable pixels per screen coordinate

  FullScreenMode mode() const { return mode_; }
  void SetMode(FullScreenMode mode);
  // Window size (windowed) or display mode (exclusive full screen) in pixels.
  bool SetResolution(int width, int height, FullScreenMode mode, int refreshRate = 0);
  Resolution currentResolution() const;
  int displayIndex() const;
  void MoveToDisplay(int display);

  bool SetVSync(bool on);
  bool vsync() const { return vsync_; }

  // Frame cap: the loop calls WaitForNextFrame after Swap; 0 means no cap.
  void SetTargetFrameRate(int fps) { targetFps_ = fps; }
  int targetFrameRate() const { return targetFps_; }
  void WaitForNextFrame();
  // Asleep until an event comes (a key, the pointer, the window) or `seconds` pass: the wait of
  // a screen at rest, which wakes at once for the player. The next frame's deadline starts anew.
  void WaitForEventOr(double seconds);

  void Swap();
  // Window events (resize, close); returns true for a close request.
  bool HandleEvent(const SDL_Event& event);

  SDL_Window* sdl() const { return window_; }

 private:
  bool MakeContext();
  void SyncScreenSize();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  WindowOptions options_;
  FullScreenMode mode_ = FullScreenMode::Windowed;
  bool es_ = false;
  bool vsync_ = false;
  int targetFps_ = 60;
  int64_t nextFrameNanos_ = 0;  // the steady clock's, of the next frame's start
  std::string glDescription_;
  bool videoInited_ = false;
};

}  // namespace engine
