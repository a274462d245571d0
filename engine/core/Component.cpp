/*
 * Connects a component to its world: enabling and disabling it, and starting, stopping and
 * suspending its routines. The component keeps the flags that decide which hooks are due, while
 * the current World does the scheduling.
 */
#include "engine/core/Component.h"

#include <typeinfo>

#include "engine/core/Log.h"

namespace engine {

Component::~Component() {
  // A component can be destroyed after its world, so the world is checked first.
  if (firstRoutine_ && World::Exists()) World::Current().StopRoutines(this);
}

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::name() const {
  // Static, so the returned reference stays valid for a component without an object.
  static const std::string empty;
  return gameObject_ ? gameObject_->name() : empty;
}

const char* Component::TypeName() const { return typeid(*this).name(); }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  if (gameObject_) World::Current().RefreshHooks(this);
  if (destroyed_ || !gameObject_ || !gameObject_->activeInHierarchy()) return;
  World& w = World::Current();
  if (!awoken_) {
    if (on) w.Wake(this);
    return;
  }
  if (on && !enabledCalled_) {
    // Set before the hook runs, so a setEnabled call inside OnEnable sees the right state. The
    // flag keeps OnEnable and OnDisable strictly paired.
    enabledCalled_ = true;
    OnEnable();
    if (!started_) w.QueueStart(this);
  } else if (!on && enabledCalled_) {
    enabledCalled_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartRoutine(Routine routine) {
  return World::Current().StartRoutine(this, std::move(routine));
}
void Component::StopRoutine(RoutineHandle h) {
  if (h) World::Current().StopRoutine(h.id);
}
void Component::StopAllRoutines() { World::Current().StopRoutines(this); }
bool Component::IsRunning(RoutineHandle h) const { return h && World::Current().RoutineRunning(h.id); }

bool RoutineHandle::Running() const { return id && World::Current().RoutineRunning(id); }

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    // Rethrows the current exception to learn its type; it is logged here and goes no further.
    throw;
  } catch (const std::exception& e) {
    Log::Error(std::string("Routine ended by an exception: ") + e.what());
  } catch (...) {
    Log::Error("Routine ended by an exception");
  }
}

void Wait::await_suspend(Routine::Handle h) { World::Current().SuspendCurrent(h, std::move(*this)); }

}  // namespace engine
