#pragma once

namespace engine {

// A part of the engine that takes part in the frame (physics, input, audio, rendering).
class System {
 public:
  virtual ~System() = default;
  virtual void BeginFrame() {}               // after the clocks advance, before physics
  virtual void PhysicsStep(float /*dt*/) {}  // integration and contacts, after physics callbacks
  virtual void AsyncPhase() {}               // completions of background work
  virtual void EndFrame() {}                 // after scene activation: draw
};

}  // namespace engine
