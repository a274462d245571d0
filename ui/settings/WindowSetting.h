#pragma once
#include <string>

#include "engine/core/Component.h"
#include "ui/framework/CloseCommandListener.h"

namespace engine {
class GameObject;
}
class IWindwow;
class ScreenResolutionsController;
class WindowSelectLanguage;

// The settings window of home: volumes, graphics, the screen rows (on a computer) and the way to
// the language window. `close` goes back to the menu it came from.
class WindowSetting : public engine::Component {
 public:

  IWindwow* mainMenu = nullptr;
  ScreenResolutionsController* screenResolutionsController = nullptr;
  WindowSelectLanguage* windowSelectLanguage = nullptr;

  static bool Opened() { return opened_; }

  void open();
  void close();
  void openMainMenu();
  void openWindowSelectLanguage();

  // The window (hidden) on `parent`: the computer's variant holds the screen rows, the phone's
  // does not. Each comes with its own language window, which brings it back.
  static WindowSetting* Build(engine::GameObject* parent, const std::string& name, IWindwow* mainMenu, bool desktop);

  void OnEnable() override;
  void OnDisable() override;

 private:
  static inline bool opened_ = false;
  CloseCommandListener closeCommand_{{this, &WindowSetting::openMainMenu}};
};
