#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A screen mode: size in pixels and refresh rate in Hz (0 when the platform does not say).
struct Resolution {
  int width = 0;
  int height = 0;
  int refreshRate = 0;
  bool operator==(const Resolution&) const = default;
};

struct DisplayInfo {
  std::string name;
  Resolution native;              // the desktop mode of the display
  int x = 0, y = 0;               // top-left of the display in the desktop
  std::vector<Resolution> modes;  // full-screen modes, in the platform's order
};

// The connected displays. Reads SDL (starting its video part when needed); tests can put a
// made-up set of displays in place of the real ones.
class Display {
 public:
  static int Count();
  static std::vector<DisplayInfo> Monitors();
  // Full-screen modes of a display in the platform's order; empty for an unknown index.
  static std::vector<Resolution> Resolutions(int display = 0);
  static std::optional<Resolution> NativeResolution(int display = 0);

  static void SetFakeDisplays(std::vector<DisplayInfo> displays);
  static void ClearFakeDisplays();
  static bool HasFakeDisplays();
};

enum class FullScreenMode {
  Windowed,
  FullScreenWindow,     // borderless at the desktop size
  ExclusiveFullScreen,  // the display switches mode
};

// The game's view of the screen: the open window when there is one, otherwise a remembered state
// (headless runs and tests behave as if the changes took effect).
class Screen {
 public:
  static int width();
  static int height();
  static Resolution currentResolution();  // the window's display mode, or the remembered one
  static std::vector<Resolution> resolutions();
  static bool fullScreen();
  static void setFullScreen(bool on);
  static FullScreenMode fullScreenMode();
  static void setFullScreenMode(FullScreenMode mode);
  // Size and window mode together; refreshRate 0 keeps the display's choice.
  static void SetResolution(int width, int height, bool fullScreen, int refreshRate = 0);
  static void MoveToDisplay(int display);
  static int display();
  // Forgets the remembered state (tests).
  static void ResetForTests();
};

}  // namespace engine
