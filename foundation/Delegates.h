#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Delegate.h"

namespace engine {
class GameObject;
}

namespace Utils {

// The callback types passed around the whole game. A callback bound to a target and a method
// equals another bound to the same pair, so it can be removed by building it again.
namespace Delegates {

using Callback = engine::Delegate<void()>;
using CallbackGO = engine::Delegate<void(engine::GameObject*)>;
using CallbackFloatPrm = engine::Delegate<void(float)>;
using CallbackVector3Prm = engine::Delegate<void(glm::vec3)>;

// Chains two callbacks: calling the result calls `first`, then `second`. An empty slot plus a
// callback is that callback alone.
template <class... Args>
engine::Delegate<void(Args...)> Combine(const engine::Delegate<void(Args...)>& first,
                                        const engine::Delegate<void(Args...)>& second) {
  if (!first) return second;
  if (!second) return first;
  return engine::Delegate<void(Args...)>([first, second](Args... args) {
    first(args...);
    second(args...);
  });
}

}  // namespace Delegates
}  // namespace Utils
