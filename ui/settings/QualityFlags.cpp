/*
 * Both switches share Read and Write over the current storage and differ in what follows a write:
 * only smoothing is passed on to the camera.
 */
#include "ui/settings/QualityFlags.h"

#include "engine/storage/Storage.h"
#include "ui/settings/MyAntialiasingController.h"

namespace {
bool Read(const char* key) { return engine::Storage::Current().GetInt(key, 1) == 1; }
void Write(const char* key, bool on) { engine::Storage::Current().SetInt(key, on ? 1 : 0); }
}  // namespace

bool AntialiasingController::ENABLED() { return Read(KEY); }

void AntialiasingController::SetENABLED(bool on) {
  Write(KEY, on);
  // Comes after the write, since the camera reads the stored switch back.
  MyAntialiasingController::UpdateStateAntialiasing();
}

bool BloomController::ENABLED() { return Read(KEY); }
void BloomController::SetENABLED(bool on) { Write(KEY, on); }
