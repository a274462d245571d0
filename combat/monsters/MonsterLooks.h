#pragma once
#include <string>

namespace engine {
class GameObject;
}
class RespawnTimer;

// The monsters drawn in code: a tuft of grass with eyes and a mouth, tinted by the monster's
// name, bosses half as big again; their ghosts, their blast and the shadow under them. Meshes
// are made once per look and shared.
namespace MonsterLooks {

// The body under the monster (a child named "Body", resting a little above the ground so its
// hop can dip); gives the body.
engine::GameObject* Body(engine::GameObject& monster, const std::string& name);
// A soft dark disc on the ground under a creature.
void Shadow(engine::GameObject& owner, float radius);
// Fills a respawn marker: the six ghosts and the label over them.
void RespawnMarker(engine::GameObject& root);
// Fills a monster's blast: leaves and a puff, a flash, the "explosion" sound, over in 1 s.
void Explosion(engine::GameObject& root);

}  // namespace MonsterLooks
