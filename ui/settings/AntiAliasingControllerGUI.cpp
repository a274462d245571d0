/*
 * Ties the settings row to the stored switch: State reads it, Apply changes it.
 */
#include "ui/settings/AntiAliasingControllerGUI.h"

#include "ui/settings/AntialiasingController.h"

bool AntiAliasingControllerGUI::State() const { return AntialiasingController::ENABLED(); }
void AntiAliasingControllerGUI::Apply(bool on) { AntialiasingController::SetENABLED(on); }
