#pragma once
#include "ui/settings/QualityToggleGUI.h"

// The glow row; it switches the glow of the scene's camera at once.
class BloomControllerGUI : public QualityToggleGUI {
 public:
  BM_CLONEABLE(BloomControllerGUI)

 protected:
  bool State() const override;
  void Apply(bool on) override;
};
