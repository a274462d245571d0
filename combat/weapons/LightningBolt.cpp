/*
 * Draws a jagged bolt as a chain of stretched boxes. Awake makes the segments hidden, Flash sets
 * the time left, and Update counts it down in unscaled time, asking Redraw for new shapes until it
 * hides them all. Redraw reads both end points afresh, so the bolt follows them as they move.
 */
#include "combat/weapons/LightningBolt.h"

#include <cmath>

#include "combat/weapons/ArsenalLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

void LightningBolt::Awake() {
  auto glow = ArsenalLook::Glow("LightningBolt", colour);
  auto core = ArsenalLook::Glow("LightningCore", glm::vec4(1, 1, 1, 1));
  // Both meshes are shared by all bolts and are one unit long in z, so that Redraw can use a
  // segment's length directly as its z scale.
  static const auto outer = engine::Mesh::Box(glm::vec3(0.16f, 0.16f, 1));
  static const auto inner = engine::Mesh::Box(glm::vec3(0.05f, 0.05f, 1));
  for (int i = 0; i < SEGMENTS; ++i) {
    engine::GameObject* s = engine::GameObject::Create("Segment", &transform());
    s->AddComponent<engine::MeshRenderer>(outer, glow);
    engine::GameObject::Create("Core", &s->transform())->AddComponent<engine::MeshRenderer>(inner, core);
    s->SetActive(false);
    segments_.push_back(s);
  }
  // Mixes in the object's address, so that bolts alive together do not draw the same zigzag.
  rng_ ^= reinterpret_cast<uintptr_t>(this);
}

// Advances rng_ by an xorshift step and returns 0 to 0.9999 in steps of 0.0001.
float LightningBolt::Rand() {
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 7;
  rng_ ^= rng_ << 17;
  return static_cast<float>(rng_ % 10000) / 10000.0f;
}

void LightningBolt::Flash(float seconds) {
  left_ = seconds;
  redraw_ = 0;
  Redraw();
}

// A zigzag from start to end: inner points pushed sideways at random, most in the middle.
void LightningBolt::Redraw() {
  engine::GameObject* a = startPoint.get();
  engine::GameObject* b = endPoint.get();
  // Before it wakes it has no segments yet: its first frame draws them.
  if (!a || !b || segments_.size() < SEGMENTS) return;
  const glm::vec3 from = a->transform().position(), to = b->transform().position();
  std::vector<glm::vec3> points{from};
  for (int i = 1; i < SEGMENTS; ++i) {
    const float t = static_cast<float>(i) / SEGMENTS;
    // Reach is widest at mid-bolt and falls to nothing at the ends. For i = 3, t is 1/3 and reach
    // about 0.43, so x and z each move by at most 0.43; height is not disturbed.
    const float reach = 0.5f * std::sin(t * 3.14159f);
    points.push_back(glm::mix(from, to, t) + glm::vec3(Rand() - 0.5f, 0, Rand() - 0.5f) * 2.0f * reach);
  }
  points.push_back(to);
  for (int i = 0; i < SEGMENTS; ++i) {
    engine::GameObject* s = segments_[static_cast<size_t>(i)];
    const glm::vec3 p = points[static_cast<size_t>(i)], q = points[static_cast<size_t>(i) + 1];
    const glm::vec3 d = q - p;
    const float len = glm::length(d);
    s->SetActive(len > 1e-4f);
    // Too short to have a direction, and the pitch below divides by len.
    if (len <= 1e-4f) continue;
    s->transform().setPosition((p + q) * 0.5f);
    const float yaw = std::atan2(d.x, d.z);
    const float pitch = -std::asin(d.y / len);
    s->transform().setRotation(glm::quat(glm::vec3(0, yaw, 0)) * glm::quat(glm::vec3(pitch, 0, 0)));
    s->transform().setLocalScale(glm::vec3(1, 1, len));
  }
}

void LightningBolt::Update() {
  if (left_ <= 0) return;
  const float dt = engine::Time::unscaledDeltaTime();
  left_ -= dt;
  redraw_ += dt;
  if (left_ <= 0) {
    for (engine::GameObject* s : segments_) s->SetActive(false);
    return;
  }
  // A hidden first segment means that Flash could not draw yet, so the shape is made now instead
  // of after the 0.06 s wait.
  if (redraw_ >= 0.06f || (!segments_.empty() && !segments_[0]->activeSelf())) {
    redraw_ = 0;
    Redraw();
  }
}
