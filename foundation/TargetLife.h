#pragma once
#include <memory>

#include "engine/core/Object.h"

// Callbacks know their target only as an address. This finds the live scene object or
// component at that address (newest first: callbacks are mostly handed over by components just
// created) and gives its life token, so a callback whose target was destroyed can be skipped.
// Null for targets that are not scene objects or components (they are always called).
std::shared_ptr<engine::LifeToken> LifeOfTarget(const void* target);
