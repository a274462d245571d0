#pragma once
#include "ui/settings/QualityToggleGUI.h"

// The shadows row: the sun's shadows, or the blobs only.
class ShadowControllerGUI : public QualityToggleGUI {
 public:
  BM_CLONEABLE(ShadowControllerGUI)

 protected:
  bool State() const override;
  void Apply(bool on) override;
};
