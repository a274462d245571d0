#pragma once
#include "engine/core/Component.h"
#include "foundation/Delegates.h"
#include "ui/framework/CloseCommandListener.h"

namespace engine {
class Text;
}

// Praise for an endless run of 500 or more: the score and a line that grows with it. Closing it
// opens the screen that follows.
class WindowGreatScore : public engine::Component {
 public:
  BM_CLONEABLE(WindowGreatScore)
  WindowGreatScore() = default;
  WindowGreatScore(const WindowGreatScore& o)
      : engine::Component(o), labelScrore(o.labelScrore), labelGreateScrore(o.labelGreateScrore) {}

  Utils::Delegates::Callback openNextScreen;
  engine::Text* labelScrore = nullptr;
  engine::Text* labelGreateScrore = nullptr;

  // The praise phrase for a score; 0 below 500.
  static int PraisePhrase(int score);

  void Show(int numScore, Utils::Delegates::Callback openNextScreen);
  void Close();

  void OnEnable() override { closeCommand_.Listen(true); }
  void OnDisable() override { closeCommand_.Listen(false); }

 private:
  CloseCommandListener closeCommand_{{this, &WindowGreatScore::Close}};
};
