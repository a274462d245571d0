/*
 * Steps through the displays in a ring and moves the game to the one picked. The stored index is
 * the only state: lastMonitor and nextMonitor work out a new index from currentMonitor, setMonitor
 * stores and applies it, and the label reads it back.
 */
#include "ui/settings/MonitorSelectorGUI.h"

#include <string>

#include "engine/render/Display.h"
#include "engine/storage/Storage.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/UIImage.h"

int MonitorSelectorGUI::numMonitors() { return engine::Display::Count(); }

int MonitorSelectorGUI::currentMonitor() {
  const int i = engine::Storage::Current().GetInt(SELECT_MONITOR, 0);
  // With two displays a stored 2 reads as 0. The stored value is not overwritten, so the choice
  // returns with its display.
  return i >= 0 && i < numMonitors() ? i : 0;
}

void MonitorSelectorGUI::OnEnable() {
  SettingsRow::OnEnable();
  updateSkin();
  updateLabelMonitor();
}

void MonitorSelectorGUI::updateSkin() {
  const glm::vec4 c = numMonitors() > 1 ? colorDefault : colorDeactivated;
  for (engine::UIImage* image : images)
    if (image) image->color = c;
}

void MonitorSelectorGUI::lastMonitor() {
  const int n = numMonitors();
  if (n <= 1) return;
  const int i = currentMonitor() - 1;
  // With three displays, a step back from 0 gives -1 and wraps to 2.
  setMonitor(i < 0 ? n - 1 : i);
}

void MonitorSelectorGUI::nextMonitor() {
  const int n = numMonitors();
  if (n <= 1) return;
  const int i = currentMonitor() + 1;
  setMonitor(i < n ? i : 0);
}

void MonitorSelectorGUI::setMonitor(int indexMonitor) {
  PlaySound();
  engine::Storage::Current().SetInt(SELECT_MONITOR, indexMonitor);
  engine::Screen::MoveToDisplay(indexMonitor);
  // With no native size known, only the move is made.
  if (const auto native = engine::Display::NativeResolution(indexMonitor))
    engine::Screen::SetResolution(native->width, native->height, engine::Screen::fullScreen());
  updateLabelMonitor();
}

void MonitorSelectorGUI::updateLabelMonitor() {
  // Stored indexes start at 0, the shown number at 1.
  if (textCurrentMonitor) textCurrentMonitor->setText(std::to_string(currentMonitor() + 1));
}
