#pragma once
#include <vector>

#include "engine/render/Display.h"
#include "ui/settings/SettingsRow.h"

namespace engine {
class Text;
struct WindowOptions;
}  // namespace engine

// The resolution row: the platform's full-screen sizes, stepped by `left` and `right`, the chosen
// size stored and shown ("1920x1080"). Also the first launch's switch to full screen at the first
// display's own size.
class ScreenResolutionsController : public SettingsRow {
 public:
  BM_CLONEABLE(ScreenResolutionsController)

  static constexpr const char* RESOLUTION_WIDTH = "ResolutionWidth";
  static constexpr const char* RESOLUTION_HEIGHT = "ResolutionHeight";
  static constexpr const char* FIRST_LAUNCH = "FirstLaunchResolution";

  // Whether this run may take the first launch's full screen: the game's own window does, unless
  // started --windowed; headless runs and tests keep their screen (tests switch it on).
  static inline bool SwitchOnFirstLaunch = false;

  // Whether the game was left in full screen, kept as a platform keeps it.
  static constexpr const char* FULL_SCREEN = "ScreenFullScreen";

  engine::Text* labelResolution = nullptr;
  int currentRes = -1;
  std::vector<engine::Resolution> resolutions;

  static void SetFirstLaunchResolution();
  // As the game ends: whether it is in full screen (its size and display are stored as chosen).
  static void RememberScreen();
  // The window opens as it was left: the chosen size, full screen or not, on the chosen display;
  // as the options say before the first launch has run.
  static void ApplyRemembered(engine::WindowOptions& options);
  // The stored size; a size no screen has (none stored, 0, negative, absurd) reads as the
  // current one.
  static engine::Resolution StoredSize();
  // The platform's list in its order, exact repeats dropped (other refresh rates of one size
  // stay), and sizes no screen has (a driver without displays reports 0 x 0).
  static std::vector<engine::Resolution> GetAvailableRes();

  void UpdateLabel();
  void FindCurrentIndex();
  void LastResolutions();
  void NextResolutions();
  void SetResolutions();

  void Awake() override;

 protected:
  void OnLeft() override { LastResolutions(); }
  void OnRight() override { NextResolutions(); }
};
