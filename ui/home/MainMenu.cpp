#include "ui/home/MainMenu.h"

#include "foundation/StateItemForPlatform.h"
#include "services/achievements/WindowAchievements.h"

void MainMenu::Awake() { ignoreCloseListener = true; }

void MainMenu::openWindowSettings() {
  close();
}

void MainMenu::opnWindowAchievements() { WindowAchievements::Open(); }
