/*
 * Keeps the stored size, the screen and the row's label in step. SetFirstLaunchResolution stores a
 * size and then FIRST_LAUNCH as 0; until that is done ApplyRemembered leaves the window options
 * alone. In the row, Awake collects the sizes and looks up the stored one, a step moves
 * currentRes, and SetResolutions applies, stores and shows the size there. Plausible filters sizes
 * from both storage and the display.
 */
#include "ui/settings/ScreenResolutionsController.h"

#include <algorithm>
#include <string>

#include "engine/render/Window.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Text.h"
#include "ui/settings/MonitorSelectorGUI.h"

namespace {
constexpr int kLargestSide = 16384;
// Sides from 1 to 16384 pass; 0 x 0 or a negative stored value does not.
bool Plausible(int w, int h) { return w > 0 && h > 0 && w <= kLargestSide && h <= kLargestSide; }
}  // namespace

void ScreenResolutionsController::SetFirstLaunchResolution() {
  engine::Storage& s = engine::Storage::Current();
  // The flag reads as 1 when unset, so a new storage passes here; the 0 written at the end stops
  // later runs.
  if (!SwitchOnFirstLaunch || s.GetInt(FIRST_LAUNCH, 1) != 1) return;
  // Kept when the first display gives no size or an implausible one.
  int width = 1920, height = 1080;
  if (const auto native = engine::Display::NativeResolution(0); native && Plausible(native->width, native->height)) {
    width = native->width;
    height = native->height;
  }
  s.SetInt(RESOLUTION_WIDTH, width);
  s.SetInt(RESOLUTION_HEIGHT, height);
  engine::Screen::setFullScreen(true);
  engine::Screen::SetResolution(width, height, true);
  s.SetInt(FIRST_LAUNCH, 0);
}

void ScreenResolutionsController::RememberScreen() {
  engine::Storage::Current().SetInt(FULL_SCREEN, engine::Screen::fullScreen() ? 1 : 0);
}

void ScreenResolutionsController::ApplyRemembered(engine::WindowOptions& options) {
  engine::Storage& s = engine::Storage::Current();
  if (s.GetInt(FIRST_LAUNCH, 1) != 0) return;
  const int w = s.GetInt(RESOLUTION_WIDTH, 0), h = s.GetInt(RESOLUTION_HEIGHT, 0);
  // A bad size leaves the options' own width and height, while mode and display still come from
  // storage.
  if (Plausible(w, h)) {
    options.width = w;
    options.height = h;
  }
  options.mode = s.GetInt(FULL_SCREEN, 1) == 1 ? engine::FullScreenMode::FullScreenWindow : engine::FullScreenMode::Windowed;
  options.display = MonitorSelectorGUI::currentMonitor();
}

engine::Resolution ScreenResolutionsController::StoredSize() {
  const engine::Resolution current = engine::Screen::currentResolution();
  engine::Storage& s = engine::Storage::Current();
  const int w = s.GetInt(RESOLUTION_WIDTH, current.width), h = s.GetInt(RESOLUTION_HEIGHT, current.height);
  if (!Plausible(w, h)) return current;
  // No refresh rate is stored, hence the 0; FindCurrentIndex therefore compares width and height
  // only.
  return engine::Resolution{w, h, 0};
}

std::vector<engine::Resolution> ScreenResolutionsController::GetAvailableRes() {
  std::vector<engine::Resolution> out;
  for (const engine::Resolution& r : engine::Screen::resolutions())
    if (Plausible(r.width, r.height) && std::find(out.begin(), out.end(), r) == out.end()) out.push_back(r);
  return out;
}

void ScreenResolutionsController::Awake() {
  // Filled first, since FindCurrentIndex searches it.
  resolutions = GetAvailableRes();
  UpdateLabel();
  FindCurrentIndex();
}

void ScreenResolutionsController::UpdateLabel() {
  const engine::Resolution r = StoredSize();
  if (labelResolution) labelResolution->setText(std::to_string(r.width) + "x" + std::to_string(r.height));
}

void ScreenResolutionsController::FindCurrentIndex() {
  const engine::Resolution stored = StoredSize();
  // The first entry of that size wins, whatever its refresh rate. With no match currentRes keeps
  // its value, -1 at first.
  for (size_t i = 0; i < resolutions.size(); ++i)
    if (resolutions[i].width == stored.width && resolutions[i].height == stored.height) {
      currentRes = static_cast<int>(i);
      return;
    }
}

void ScreenResolutionsController::LastResolutions() {
  if (resolutions.empty()) return;
  // With 5 sizes, 0 wraps to 4, and so does -1, when no size has matched yet.
  currentRes = currentRes - 1 < 0 ? static_cast<int>(resolutions.size()) - 1 : currentRes - 1;
  SetResolutions();
}

void ScreenResolutionsController::NextResolutions() {
  if (resolutions.empty()) return;
  // From -1 the first step lands on entry 0; the last entry also wraps to 0.
  currentRes = currentRes + 1 >= static_cast<int>(resolutions.size()) ? 0 : currentRes + 1;
  SetResolutions();
}

void ScreenResolutionsController::SetResolutions() {
  // Covers a direct call while currentRes is still -1 or the list is empty.
  if (currentRes < 0 || currentRes >= static_cast<int>(resolutions.size())) return;
  const engine::Resolution& r = resolutions[static_cast<size_t>(currentRes)];
  engine::Screen::SetResolution(r.width, r.height, engine::Screen::fullScreen(), r.refreshRate);
  PlaySound();
  engine::Storage& s = engine::Storage::Current();
  s.SetInt(RESOLUTION_WIDTH, r.width);
  s.SetInt(RESOLUTION_HEIGHT, r.height);
  // The label reads the size back from storage, so this follows both writes.
  UpdateLabel();
}
