#pragma once
#include "engine/core/Routine.h"
#include "foundation/Delegates.h"

// A call made after a wait, as a routine of the component that starts it (so it stops with the
// component's object): StartRoutine(TimedCall(2, Callback(this, &Car::horn))).
engine::Routine TimedCall(double gameSeconds, Utils::Delegates::Callback call);
engine::Routine TimedCallRealtime(double realSeconds, Utils::Delegates::Callback call);
