#pragma once
#include <vector>

#include "engine/core/Component.h"

class VolumeControllerGUI;

// Binds the volume rows to the stored volumes once, in order, when the window is made.
class VolumeControllerInitilizerGUI : public engine::Component {
 public:
  BM_CLONEABLE(VolumeControllerInitilizerGUI)
  std::vector<VolumeControllerGUI*> controllers;

  void Awake() override;
};
