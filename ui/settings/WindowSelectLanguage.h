#pragma once
#include <string>

#include "engine/core/Component.h"
#include "ui/framework/CloseCommandListener.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine
class WindowSetting;

// The language window: one button a language, in its own script. Closing it brings back the
// settings window that opened it, in the language chosen.
class WindowSelectLanguage : public engine::Component {
 public:

  WindowSetting* windowSettings = nullptr;

  static bool Opened() { return opened_; }

  void open();
  void close();

  // Makes a caption show the word for language (phrase 0, which the common captions take for no
  // phrase at all) in the current language.
  static void ShowWordLanguage(engine::Text* caption);

  // The window (hidden) on `parent`, returning to `settings`.
  static WindowSelectLanguage* Build(engine::GameObject* parent, const std::string& name, WindowSetting* settings);

  void OnDestroy() override;

 private:
  static inline bool opened_ = false;
  CloseCommandListener closeCommand_{{this, &WindowSelectLanguage::close}};
};
