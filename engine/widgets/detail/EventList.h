#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Delegate.h"

namespace engine {

// Listeners of a widget event (a button's click, a pointer event), called in the order added.
// A listener is removed by an equal delegate (same target and method).
template <class... Args>
class EventList {
 public:
  using Listener = Delegate<void(Args...)>;

  void AddListener(Listener l) {
    if (l) listeners_.push_back(std::move(l));
  }
  // Removes the first equal listener; nothing when there is none.
  void RemoveListener(const Listener& l) {
    auto it = std::find(listeners_.begin(), listeners_.end(), l);
    if (it != listeners_.end()) listeners_.erase(it);
  }
  void RemoveAllListeners() { listeners_.clear(); }
  size_t Count() const { return listeners_.size(); }
  bool empty() const { return listeners_.empty(); }

  // Listeners added or removed by a listener take effect from the next call.
  void Invoke(Args... args) const {
    if (listeners_.empty()) return;
    const std::vector<Listener> copy = listeners_;
    for (const Listener& l : copy) l(args...);
  }

 private:
  std::vector<Listener> listeners_;
};

}  // namespace engine
