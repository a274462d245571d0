#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

// A routine is a C++20 coroutine owned by a component. It must be started through
// Component::StartRoutine. Coroutine lambdas must not capture, and parameters are taken by
// value: the frame outlives the caller's locals.
class Routine {
 public:
  struct promise_type {
    RoutineState* state = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
    // Frames come from a pool: routines start and end all through play.
    static void* operator new(std::size_t bytes);
    static void operator delete(void* frame, std::size_t bytes) noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  Handle handle_;
};

enum class WaitKind : uint8_t {
  None,  // ready to run
  NextFrame,
  PhysicsStep,
  EndOfFrame,
  GameSeconds,
  RealSeconds,
  Condition,  // polled each frame
  RoutineDone,
};

// What a suspended routine waits for. Every wait type below converts to this.
struct Wait {
  WaitKind kind = WaitKind::NextFrame;
  double seconds = 0;
  std::function<bool()> condition;
  uint64_t routine = 0;
  bool until = true;  // a condition wait ends when the condition holds (false: when it fails)

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

inline Wait MakeWait(WaitKind k, double s = 0) {
  Wait w;
  w.kind = k;
  w.seconds = s;
  return w;
}
inline Wait NextFrame() { return MakeWait(WaitKind::NextFrame); }
inline Wait NextPhysicsStep() { return MakeWait(WaitKind::PhysicsStep); }
inline Wait EndOfFrame() { return MakeWait(WaitKind::EndOfFrame); }
// Scaled game time: stops while paused, stretches in slow motion.
inline Wait WaitForSeconds(double s) { return MakeWait(WaitKind::GameSeconds, s); }
// Real time, whatever the time scale.
inline Wait WaitRealSeconds(double s) { return MakeWait(WaitKind::RealSeconds, s); }
inline Wait WaitUntil(std::function<bool()> c) {
  Wait w = MakeWait(WaitKind::Condition);
  w.condition = std::move(c);
  return w;
}
inline Wait WaitWhile(std::function<bool()> c) {
  Wait w = MakeWait(WaitKind::Condition);
  w.condition = std::move(c);
  w.until = false;
  return w;
}

// Returned by StartRoutine; awaiting it waits until that routine has ended.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
  bool Running() const;
  Wait operator co_await() const;
};

inline Wait RoutineHandle::operator co_await() const {
  Wait w = MakeWait(WaitKind::RoutineDone);
  w.routine = id;
  return w;
}

}  // namespace engine
