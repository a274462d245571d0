/*
 * Keeps the glow switch as an integer in the current storage, written as 1 or 0.
 */
#include "ui/settings/BloomController.h"

#include "engine/storage/Storage.h"

bool BloomController::ENABLED() { return engine::Storage::Current().GetInt(KEY, 1) == 1; }
void BloomController::SetENABLED(bool on) { engine::Storage::Current().SetInt(KEY, on ? 1 : 0); }
