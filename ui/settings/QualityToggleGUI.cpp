/*
 * Enable and Disable take the same path: the subclass's Apply makes the change, SetState swaps the
 * two items, and a routine selects the new one.
 */
#include "ui/settings/QualityToggleGUI.h"

#include "engine/core/GameObject.h"
#include "ui/framework/ItemGUI.h"

using MyGUI::Controllers::ItemGUI;

// Only shows the state; nothing is applied or selected.
void QualityToggleGUI::OnEnable() { SetState(State()); }

void QualityToggleGUI::Enable() {
  Apply(true);
  SetState(true);
  StartRoutine(SelectState(true));
}

void QualityToggleGUI::Disable() {
  Apply(false);
  SetState(false);
  StartRoutine(SelectState(false));
}

void QualityToggleGUI::SetState(bool on) {
  // An item that is unset or gone is skipped.
  if (ItemGUI* i = enabledIco.get()) i->gameObject()->SetActive(on);
  if (ItemGUI* i = disabledIco.get()) i->gameObject()->SetActive(!on);
}

engine::Routine QualityToggleGUI::SelectState(bool on) {
  co_await engine::EndOfFrame();
  if (ItemGUI* i = on ? enabledIco.get() : disabledIco.get()) i->selectThisItem();
}
