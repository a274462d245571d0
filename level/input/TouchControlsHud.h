#pragma once

namespace engine {
class GameObject;
}
class MoveController;

// The on-screen steering of phones and tablets, one group per touch scheme, each shown only
// while its scheme is chosen. Nothing is built on a computer.
struct TouchControlsHud {
  // Returns the root of the controls, or none when the platform has no touch controls.
  static engine::GameObject* Build(engine::GameObject* canvas, MoveController* moves);
};
