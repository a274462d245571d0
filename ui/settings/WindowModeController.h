#pragma once
#include "ui/settings/SettingsRow.h"

namespace engine {
class GameObject;
}

// The window mode row: `left` or `right` swaps full screen and window; its two pictures show
// which one is on.
class WindowModeController : public SettingsRow {
 public:
  BM_CLONEABLE(WindowModeController)

  engine::GameObject* fullScreenPicture = nullptr;
  engine::GameObject* windowPicture = nullptr;

  void ChangeState();
  void UpdatePictures();

  void OnEnable() override;

 protected:
  void OnLeft() override { ChangeState(); }
  void OnRight() override { ChangeState(); }
};
