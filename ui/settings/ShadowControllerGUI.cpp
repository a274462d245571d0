/*
 * Maps the row's on and off to the two shadow modes of AppConfigurator, which is asked for the
 * state each time.
 */
#include "ui/settings/ShadowControllerGUI.h"

#include "ui/settings/AppConfigurator.h"

bool ShadowControllerGUI::State() const { return AppConfigurator::shadowEnabled(); }

void ShadowControllerGUI::Apply(bool on) {
  AppConfigurator::SetQualityMode(static_cast<int>(on ? AppConfigurator::ShadowMode::enable
                                                      : AppConfigurator::ShadowMode::disable));
}
