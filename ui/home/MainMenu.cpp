/*
 * Opens the settings or the achievements from the home menu, closing the menu only for the
 * settings.
 */
#include "ui/home/MainMenu.h"

#include "foundation/StateItemForPlatform.h"
#include "services/achievements/WindowAchievements.h"
#include "ui/settings/WindowSetting.h"

void MainMenu::Awake() { ignoreCloseListener = true; }

void MainMenu::openWindowSettings() {
  WindowSetting* settings = StateItemForPlatform::IsPC() ? windowSettingsPC : windowSettingsMobile;
  // Falls back to whichever variant is set, so a single window serves both platforms.
  if (!settings) settings = windowSettingsPC ? windowSettingsPC : windowSettingsMobile;
  if (settings) settings->open();
  close();
}

void MainMenu::opnWindowAchievements() { WindowAchievements::Open(); }
