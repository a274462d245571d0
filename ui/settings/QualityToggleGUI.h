#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace MyGUI::Controllers {
class ItemGUI;
}

// An on/off row of the settings window: one of its two menu items shows, by the setting's state.
// Pressing the shown item switches the setting, shows the other item and, once the frame is
// over, selects it, so keys and pad stay on the row.
class QualityToggleGUI : public engine::Component {
 public:
  engine::Weak<MyGUI::Controllers::ItemGUI> enabledIco;
  engine::Weak<MyGUI::Controllers::ItemGUI> disabledIco;

  void Enable();
  void Disable();
  void SetState(bool on);

  void OnEnable() override;

 protected:
  virtual bool State() const = 0;
  virtual void Apply(bool on) = 0;

 private:
  engine::Routine SelectState(bool on);
};
