#pragma once
#include "ui/framework/IWindwow.h"

class WindowSetting;

// The home screen's menu panel. It never listens to `close` itself: the settings window it opens
// brings it back.
class MainMenu : public IWindwow {
 public:
  BM_CLONEABLE(MainMenu)
  WindowSetting* windowSettingsPC = nullptr;
  WindowSetting* windowSettingsMobile = nullptr;

  // The desktop or the phone variant of the settings, then the menu hides.
  void openWindowSettings();
  void opnWindowAchievements();

  void Awake() override;
};
