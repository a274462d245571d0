#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

// The settings toggle of the come-back notification: its on and off looks follow the stored
// choice; Enable and Disable are bound to the toggle's controls.
class NotificationControllerGUI : public engine::Component {
 public:
  BM_CLONEABLE(NotificationControllerGUI)

  engine::Weak<engine::GameObject> enableState, disableState;

  void UpdateState();
  void Enable();
  void Disable();

  void OnEnable() override { UpdateState(); }
};
