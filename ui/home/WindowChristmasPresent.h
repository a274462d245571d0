#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

// The seasonal greeting of the home screen: shown once per installation while the season
// switch is on; claiming plays its animations and closes it. It grants nothing.
class WindowChristmasPresent : public engine::Component {
 public:
  BM_CLONEABLE(WindowChristmasPresent)
  static constexpr const char* KEY = "WindowChristmasPresent";

  engine::Text* labelGift = nullptr;
  engine::Animator* animator = nullptr;
  engine::GameObject* buttonClaim = nullptr;
  engine::Animator* animatorClose = nullptr;

  // True with the season switch off, or once the greeting has shown.
  static bool OpenedBefore();
  static void SetOpenedBefore(bool shown);

  void Open();
  void ClaimPresent();
  void Close();

  // The greeting on `parent` (hidden), its claim button named "Claim".
  static WindowChristmasPresent* Build(engine::GameObject* parent);

  void Awake() override;

 private:
  engine::Routine CloseAfterAnimations();
  engine::Routine CloseAfterDelay();
};
