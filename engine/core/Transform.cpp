/*
 * Keeps position, rotation and scale relative to the parent and derives world values by climbing
 * the parent chain on each request. World setters go the other way, converting through the
 * parent's inverse before storing local values. Rotation is held both as a quaternion and as Euler
 * angles, and the two local rotation setters update them together. SetParent relinks the tree, can
 * restore the world pose, and then has the owner refresh its active state.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/GameObject.h"

namespace engine {
namespace {
float Wrap360(float d) {
  float r = std::fmod(d, 360.0f);
  // fmod keeps the sign of its input, so -90 stays -90 and is lifted to 270 here.
  if (r < 0) r += 360.0f;
  if (r >= 359.9995f) r = 0;  // keep -0.0001 from reading as 360
  return r;
}
}  // namespace

glm::quat Transform::EulerToQuat(const glm::vec3& d) {
  // The rightmost factor applies first: z, then x, then y. QuatToEuler extracts in the matching
  // YXZ order, so changing one order means changing both.
  const glm::vec3 r = glm::radians(d);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::QuatToEuler(const glm::quat& q) {
  float y, x, z;
  glm::extractEulerAngleYXZ(glm::mat4_cast(q), y, x, z);
  return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::vec3 Transform::YawToDirection(float yaw) {
  const float r = glm::radians(yaw);
  // Yaw 0 points along +x and yaw 90 along -z. LookAtFlat inverts this same convention.
  glm::vec3 d(std::cos(r), 0, -std::sin(r));
  // Exact axes for the four grid directions.
  for (float* c : {&d.x, &d.z})
    if (std::fabs(*c) < 1e-6f) *c = 0;
  return d;
}

void Transform::setLocalEulerAngles(const glm::vec3& e) {
  // The angles are stored as given, without wrapping; eulerAngles wraps them when read.
  localEuler_ = e;
  localRotation_ = EulerToQuat(e);
  Changed();
}

void Transform::setLocalRotation(const glm::quat& q) {
  // Normalizing keeps rounding errors from building up over repeated Rotate calls.
  localRotation_ = glm::normalize(q);
  localEuler_ = QuatToEuler(localRotation_);
  Changed();
}

glm::mat4 Transform::localMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

glm::mat4 Transform::localToWorldMatrix() const {
  return parent_ ? parent_->localToWorldMatrix() * localMatrix() : localMatrix();
}

glm::vec3 Transform::position() const {
  // Only the parent's matrix is needed, since an object's own rotation and scale do not move its
  // origin.
  return parent_ ? glm::vec3(parent_->localToWorldMatrix() * glm::vec4(localPosition_, 1)) : localPosition_;
}

void Transform::setPosition(const glm::vec3& p) {
  localPosition_ = parent_ ? glm::vec3(glm::inverse(parent_->localToWorldMatrix()) * glm::vec4(p, 1)) : p;
  Changed();
}

glm::quat Transform::rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }

void Transform::setRotation(const glm::quat& q) {
  // World rotation is parent times local, so the parent's inverse goes on the left.
  setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

glm::vec3 Transform::eulerAngles() const {
  // A root wraps its stored angles instead of extracting them from the quaternion, which could
  // return a different triple for the same rotation.
  return parent_ ? QuatToEuler(rotation())
                 : glm::vec3(Wrap360(localEuler_.x), Wrap360(localEuler_.y), Wrap360(localEuler_.z));
}

void Transform::setEulerAngles(const glm::vec3& e) {
  if (!parent_) {
    setLocalEulerAngles(e);
    return;
  }
  setRotation(EulerToQuat(e));
}

glm::vec3 Transform::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale_ : localScale_; }

// Multiplying on the right turns the object about its own axes, not the parent's.
void Transform::Rotate(const glm::vec3& e) { setLocalRotation(localRotation_ * EulerToQuat(e)); }

void Transform::LookAtFlat(const glm::vec3& target) {
  const glm::vec3 d = target - position();
  // A target straight above or below gives no heading, so the rotation is left alone.
  if (std::fabs(d.x) < 1e-6f && std::fabs(d.z) < 1e-6f) return;
  const float yaw = glm::degrees(std::atan2(-d.z, d.x));
  setEulerAngles({0, yaw, 0});
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
  return glm::vec3(localToWorldMatrix() * glm::vec4(p, 1));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
  return glm::vec3(glm::inverse(localToWorldMatrix()) * glm::vec4(p, 1));
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Moving under itself or one of its descendants would make a loop that the parent walks never
  // leave, so the call does nothing.
  if (parent == parent_ || parent == this || (parent && parent->IsChildOf(this))) return;
  // The world pose must be read before the links change, because it is computed through the old
  // parent.
  const glm::vec3 wp = position();
  const glm::quat wr = rotation();
  const glm::vec3 ws = lossyScale();
  if (parent_) {
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  Reparented();
  if (worldPositionStays) {
    setPosition(wp);
    setRotation(wr);
    const glm::vec3 ps = parent_ ? parent_->lossyScale() : glm::vec3(1);
    // Divides out the new parent's scale per axis: world scale 2 under a parent of 4 becomes 0.5
    // locally. A zero parent scale can't be divided out, so the world value is used as it is.
    localScale_ =
        glm::vec3(ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z);
    Changed();
  }
  owner_->UpdateActiveInHierarchy();
}

// Matches one path part per level, so "A/B" looks for B among the children of A. The first living
// child named A decides the result: if B is not under it, a later sibling also named A is not
// tried.
Transform* Transform::Find(std::string_view name) const {
  const auto slash = name.find('/');
  const std::string_view head = name.substr(0, slash);
  for (Transform* c : children_) {
    if (c->owner_->alive() && c->owner_->name() == head)
      return slash == std::string_view::npos ? c : c->Find(name.substr(slash + 1));
  }
  return nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  // The index counts positions among the other siblings, so this one is taken out first: moving A
  // to 1 in A, B, C gives B, A, C.
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
  // This is one past the last valid index once the object is removed, and the clamp brings it back
  // to the end.
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool Transform::IsChildOf(const Transform* other) const {
  // Starts at this transform, so it counts as a child of itself; a null other gives false.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == other) return true;
  return false;
}

}  // namespace engine
