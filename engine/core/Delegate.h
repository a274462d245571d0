/*
 * Provides a small callback type that can be stored, called and compared. Each constructor stores
 * what to call and picks a matching static thunk, and a call goes through that thunk, which turns
 * the stored bytes back into a typed pointer or uses the shared function. Comparing the same
 * fields tells whether two delegates are bound alike.
 */
#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// A callback that compares equal to another bound to the same target and the same method,
// so a listener can be removed by building the same delegate again.
template <class Sig>
class Delegate;

// The target is held as a plain pointer and not owned, so it must outlive any call.
template <class R, class... Args>
class Delegate<R(Args...)> {
 public:
  Delegate() = default;

  template <class T>
  Delegate(T* target, R (T::*method)(Args...)) : target_(target), thunk_(&MemberThunk<T, R (T::*)(Args...)>) {
    // Member pointers vary in size between compilers and classes; one that doesn't fit stops the
    // build.
    static_assert(sizeof(method) <= sizeof(method_));
    std::memcpy(method_, &method, sizeof(method));
  }
  // The const removed here for storage is put back by the thunk, which casts to const T.
  template <class T>
  Delegate(const T* target, R (T::*method)(Args...) const)
      : target_(const_cast<T*>(target)), thunk_(&MemberThunk<const T, R (T::*)(Args...) const>) {
    static_assert(sizeof(method) <= sizeof(method_));
    std::memcpy(method_, &method, sizeof(method));
  }
  Delegate(R (*fn)(Args...)) : thunk_(&FreeThunk) { std::memcpy(method_, &fn, sizeof(fn)); }
  // A capture-free lambda compares by its function; a capturing one only equals its own copies.
  template <class F, class = std::enable_if_t<std::is_invocable_r_v<R, F, Args...> &&
                                              !std::is_convertible_v<F, R (*)(Args...)> &&
                                              !std::is_same_v<std::decay_t<F>, Delegate>>>
  Delegate(F f) : fn_(std::make_shared<std::function<R(Args...)>>(std::move(f))), thunk_(&FunctionThunk) {}
  // The extra void parameter makes this template's signature differ from the one above, as default
  // arguments alone don't.
  template <
      class F,
      class = std::enable_if_t<std::is_convertible_v<F, R (*)(Args...)> && !std::is_same_v<std::decay_t<F>, Delegate>>,
      class = void>
  Delegate(F f) : Delegate(static_cast<R (*)(Args...)>(f)) {}

  // An empty delegate has no thunk, so test it with operator bool before calling.
  R operator()(Args... args) const { return thunk_(*this, std::forward<Args>(args)...); }
  explicit operator bool() const { return thunk_ != nullptr; }
  void* target() const { return target_; }

  bool operator==(const Delegate& o) const {
    // The thunk is compared as well because it carries the type, without which equal bytes could
    // mean different methods. Capturing callables match by shared pointer, not by content.
    return target_ == o.target_ && thunk_ == o.thunk_ && fn_ == o.fn_ &&
           std::memcmp(method_, o.method_, sizeof(method_)) == 0;
  }

 private:
  using Thunk = R (*)(const Delegate&, Args&&...);

  template <class T, class M>
  static R MemberThunk(const Delegate& d, Args&&... args) {
    M m;
    std::memcpy(&m, d.method_, sizeof(m));
    return (static_cast<T*>(d.target_)->*m)(std::forward<Args>(args)...);
  }
  static R FreeThunk(const Delegate& d, Args&&... args) {
    R (*fn)(Args...);
    std::memcpy(&fn, d.method_, sizeof(fn));
    return fn(std::forward<Args>(args)...);
  }
  static R FunctionThunk(const Delegate& d, Args&&... args) { return (*d.fn_)(std::forward<Args>(args)...); }

  void* target_ = nullptr;
  // Starts zeroed because equality compares every byte: a plain function pointer fills only part,
  // and the rest must match.
  alignas(void*) unsigned char method_[2 * sizeof(void*)] = {};
  std::shared_ptr<std::function<R(Args...)>> fn_;
  Thunk thunk_ = nullptr;
};

}  // namespace engine
