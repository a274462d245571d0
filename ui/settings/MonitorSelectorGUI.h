#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "ui/settings/SettingsRow.h"

namespace engine {
class Text;
class UIImage;
}  // namespace engine

// The display row: with several displays `left` and `right` pick one, store it, and move the
// game there at that display's own size; with one it stays grey and does nothing.
class MonitorSelectorGUI : public SettingsRow {
 public:
  BM_CLONEABLE(MonitorSelectorGUI)

  static constexpr const char* SELECT_MONITOR = "PlinthSelectMonitor";

  std::vector<engine::UIImage*> images;
  glm::vec4 colorDeactivated{0.5f, 0.52f, 0.56f, 0.7f};
  glm::vec4 colorDefault{1, 1, 1, 1};
  engine::Text* textCurrentMonitor = nullptr;

  static int numMonitors();
  // The stored display; one no longer connected reads as the first.
  static int currentMonitor();

  void lastMonitor();
  void nextMonitor();
  void setMonitor(int indexMonitor);
  void updateSkin();
  void updateLabelMonitor();

  void OnEnable() override;

 protected:
  void OnLeft() override { lastMonitor(); }
  void OnRight() override { nextMonitor(); }
};
