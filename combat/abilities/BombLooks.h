#pragma once

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

// The ability bombs, built from primitives.
namespace BombLooks {

// A red bomb with an antenna and a blinking tip.
engine::GameObject* Detonator(engine::GameObject& bomb);
// A black bomb with a fuse and a spark on it.
engine::GameObject* TimedBomb(engine::GameObject& bomb);
// The seconds over the timed bomb.
engine::TextMesh* CountLabel(engine::GameObject& body);
// The bomb mode's mark on a monster: a red ring on the ground with four ticks, and a small
// bomb floating over it (returned, the aimer's icon).
engine::GameObject* AimerMark(engine::GameObject& aimer);
// The bomb's hidden blast: its segments along the four axes.
engine::GameObject* Blast(engine::GameObject& bomb);

}  // namespace BombLooks
