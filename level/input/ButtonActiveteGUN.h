#pragma once
#include "engine/core/Component.h"

namespace Controls {

// Carries no data and does nothing; screens may hold it.
class ButtonActiveteGUN : public engine::Component {};

}  // namespace Controls
