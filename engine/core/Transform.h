#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object relative to its parent.
// Euler angles are in degrees and applied z, then x, then y. Yaw follows the game's
// convention: 0 faces +x (right), 90 faces -z (bottom), 180 faces -x (left), -90 faces +z (up);
// the facing direction is right().
class Transform {
 public:
  explicit Transform(GameObject* owner) : owner_(owner) {}

  GameObject* gameObject() const { return owner_; }

  const glm::vec3& localPosition() const { return localPosition_; }
  void setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    Changed();
  }
  const glm::vec3& localEulerAngles() const { return localEuler_; }
  void setLocalEulerAngles(const glm::vec3& e);
  const glm::quat& localRotation() const { return localRotation_; }
  void setLocalRotation(const glm::quat& q);
  const glm::vec3& localScale() const { return localScale_; }
  void setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    Changed();
  }

  glm::vec3 position() const;
  void setPosition(const glm::vec3& p);
  glm::quat rotation() const;
  void setRotation(const glm::quat& q);
  // World Euler angles, each in [0, 360).
  glm::vec3 eulerAngles() const;
  void setEulerAngles(const glm::vec3& e);
  glm::vec3 lossyScale() const;

  glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }

  void Translate(const glm::vec3& delta) { setPosition(position() + delta); }
  void Rotate(const glm::vec3& eulerDelta);  // about local axes
  // Turns so that right() points at the target, about the vertical only.
  void LookAtFlat(const glm::vec3& target);

  glm::mat4 localToWorldMatrix() const;
  glm::mat4 localMatrix() const;
  glm::vec3 TransformPoint(const glm::vec3& p) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& p) const;

  Transform* parent() const { return parent_; }
  // worldPositionStays keeps the world position, rotation and scale.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const { return children_.at(i); }
  const std::vector<Transform*>& children() const { return children_; }
  Transform* Find(std::string_view name) const;  // direct children; "a/b" walks down
  Transform* root();
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const Transform* other) const;

  // Stamps from one clock that moves on with every change of any transform's place, turn, scale
  // or parent: what was worked out from a chain of parents at clock() holds while no link of
  // the chain has a newer stamp, so a cache need not compare the values themselves.
  static uint64_t clock() { return clock_; }
  uint64_t changedAt() const { return changedAt_; }
  uint64_t reparentedAt() const { return reparentedAt_; }

  static glm::quat EulerToQuat(const glm::vec3& degrees);
  static glm::vec3 QuatToEuler(const glm::quat& q);  // degrees, each in [0, 360)
  // Direction a yaw faces on the ground: (cos, 0, -sin).
  static glm::vec3 YawToDirection(float yawDegrees);

 private:
  friend class GameObject;
  friend class World;
  void Changed() { changedAt_ = ++clock_; }
  void Reparented() { reparentedAt_ = changedAt_ = ++clock_; }

  static inline uint64_t clock_ = 0;
  GameObject* owner_;
  Transform* parent_ = nullptr;
  uint64_t changedAt_ = ++clock_;
  uint64_t reparentedAt_ = changedAt_;
  std::vector<Transform*> children_;
  glm::vec3 localPosition_{0};
  glm::vec3 localEuler_{0};
  glm::quat localRotation_{1, 0, 0, 0};
  glm::vec3 localScale_{1};
};

}  // namespace engine
