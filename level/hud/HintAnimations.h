#pragma once

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

// The little animations of the hints, on their own object.
namespace HintAnimations {

// "Show" pops the object up to full size, "Hide" shrinks it away (it stays active).
engine::Animator* PopInOut(engine::GameObject& g);
// "Up", "Down", "Right" and "Left" slide the object that way and back, over and over.
engine::Animator* Slides(engine::GameObject& g);

}  // namespace HintAnimations
