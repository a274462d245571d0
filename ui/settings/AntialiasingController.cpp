/*
 * Stores the switch before the smoothing is updated, so that the update can already read the new
 * value.
 */
#include "ui/settings/AntialiasingController.h"

#include "engine/storage/Storage.h"
#include "ui/settings/MyAntialiasingController.h"

bool AntialiasingController::ENABLED() { return engine::Storage::Current().GetInt(KEY, 1) == 1; }

void AntialiasingController::SetENABLED(bool on) {
  engine::Storage::Current().SetInt(KEY, on ? 1 : 0);
  MyAntialiasingController::UpdateStateAntialiasing();
}
