#pragma once
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {
class GameObject;
class LineStrip;
class Material;
class MeshRenderer;
class ParticleEmitter;
class Transform;
}  // namespace engine

// How the hazards look and sound, built from primitives: shots, thorn traps and their vent,
// laser emitters, beams and switches, the rail turret, the alarm robot and the drone.
namespace HazardLooks {

using MaterialRef = std::shared_ptr<engine::Material>;

// The whole shot template (body, trigger, burst, component): a glowing ball, green for the
// spitting boss, violet for the crazy boss, orange for the turret.
void BuildBullet(engine::GameObject& g, const std::string& name);
// The whole trap template: a cluster of brown spikes that rises out of the cell.
void BuildThorns(engine::GameObject& g);
// The vent's dark grate on the floor.
void ThornVent(engine::GameObject& owner);

// A burst of small sparks of the colour, hidden until its object is shown.
engine::ParticleEmitter* Sparks(engine::GameObject& owner, const char* name, glm::vec3 at, glm::vec4 colour,
                                int count, float speed);

struct Emitter {
  engine::MeshRenderer* lens = nullptr;
  MaterialRef on, off;
};
// A metal post with a lens facing its local -x at the beam's height.
Emitter LaserEmitter(engine::GameObject& owner);
// The red beam's look on its line.
void LaserBeam(engine::LineStrip& line);
// Its soft red halo, wider and faint.
void LaserGlow(engine::LineStrip& line);

struct Plate {
  engine::GameObject* armed = nullptr;  // green
  engine::GameObject* off = nullptr;    // red
};
Plate SwitchPlate(engine::GameObject& owner);

// A grey rail from the owner's origin `length` along +x (alongX) or +z, on the hedges' top.
void Rail(engine::GameObject& owner, float length, bool alongX);
// The sliding gun on the rail, its barrel toward `direction`; gives the muzzle, at floor height
// under the barrel's end (the shots rise to their own height).
engine::Transform* TurretGun(engine::GameObject& body, glm::vec3 direction);

struct RobotLook {
  engine::MeshRenderer* body = nullptr;
  MaterialRef normal, alert;
  engine::GameObject* normalLights = nullptr;
  engine::GameObject* dangerLights = nullptr;
};
RobotLook Robot(engine::GameObject& owner);
// A faint yellow square on the floor: the robot's zone, `cells` a side.
void AlarmZone(engine::GameObject& owner, float cells);

// A small drone hovering at `height`; gives its four rotors.
std::vector<engine::Transform*> Quadrocopter(engine::GameObject& owner, float height);

}  // namespace HazardLooks
