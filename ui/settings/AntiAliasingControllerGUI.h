/*
 * Gives the toggle row its source and its target through two overrides.
 */
#pragma once
#include "ui/settings/QualityToggleGUI.h"

// The edge smoothing row.
class AntiAliasingControllerGUI : public QualityToggleGUI {
 public:
  BM_CLONEABLE(AntiAliasingControllerGUI)

 protected:
  bool State() const override;
  void Apply(bool on) override;
};
