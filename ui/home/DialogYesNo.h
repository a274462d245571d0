#pragma once
#include <string>

#include "engine/core/Component.h"
#include "foundation/Delegates.h"
#include "ui/framework/CloseCommandListener.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// A question with YES and NO: the reset's confirmation, and the quit dialog where the platform
// has one. NO is selected first, so a stray press of `use` keeps things as they are; `close`
// answers NO.
class DialogYesNo : public engine::Component {
 public:

  engine::Text* title = nullptr;
  engine::Text* message = nullptr;
  // Shown in place of the texts when the question has none (the reset's bin).
  engine::GameObject* picture = nullptr;

  // Shows the question in the current language (phrase 0: no text; no texts at all: the
  // picture); `yes` runs when it is answered YES.
  void Show(int titlePhrase, int messagePhrase, Utils::Delegates::Callback yes);
  void Yes();
  void No();
  bool shown() const;

  // The dialog on `parent` (hidden): a veil, a panel, the two buttons "Yes" and "No".
  static DialogYesNo* Build(engine::GameObject* parent, const std::string& name);

  void OnEnable() override;
  void OnDisable() override;

 private:
  Utils::Delegates::Callback yes_;
  CloseCommandListener closeCommand_{{this, &DialogYesNo::No}};
};
