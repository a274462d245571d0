/*
 * Binds the glow row to the stored switch; Apply stores first, then switches the current camera's
 * effect if it has one.
 */
#include "ui/settings/BloomControllerGUI.h"

#include "engine/render/QualitySettings.h"
#include "ui/settings/BloomController.h"
#include "ui/settings/MyAntialiasingController.h"

bool BloomControllerGUI::State() const { return BloomController::ENABLED(); }

void BloomControllerGUI::Apply(bool on) {
  BloomController::SetENABLED(on);
  if (engine::Bloom* bloom = MyAntialiasingController::CurrentBloom()) bloom->setEnabled(on);
}
