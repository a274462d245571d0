#pragma once
#include <glm/glm.hpp>

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// A contact between two solids, as seen by one side: `collider` is the other side.
struct Collision {
  Collider* collider = nullptr;
  Rigidbody* rigidbody = nullptr;  // the other side's body, or null
  GameObject* gameObject = nullptr;
  glm::vec3 point{0};
  glm::vec3 normal{0, 1, 0};  // unit, pointing from the other side toward this one

  Transform* transform() const;
};

// One hit of a ray.
struct RaycastHit {
  Collider* collider = nullptr;
  glm::vec3 point{0};
  glm::vec3 normal{0, 1, 0};
  float distance = 0;

  Transform* transform() const;
  GameObject* gameObject() const;
};

}  // namespace engine
