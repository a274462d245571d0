/*
 * Keeps the points of lines and lightning bolts and lists both in the render registry while
 * enabled. A bolt runs on timers: Update passes the frame time to Advance, which counts down the
 * flash, rebuilds the jagged path as it flickers, and in automatic mode waits out a pause before
 * triggering again. Both ends are looked up afresh from the followed objects at every rebuild or
 * shift.
 */
#include "engine/render/LineStrip.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/detail/RenderRegistry.h"

namespace engine {

void LineStrip::SetPosition(int index, const glm::vec3& p) {
  // An index outside the list is ignored, so the list must be sized before it is filled.
  if (index >= 0 && index < static_cast<int>(positions.size())) positions[index] = p;
}

glm::vec3 LineStrip::WorldPoint(int index) const {
  // Unlike SetPosition, at() throws on an index outside the list.
  const glm::vec3& p = positions.at(index);
  return useWorldSpace || !gameObject() ? p : transform().TransformPoint(p);
}

void LineStrip::OnEnable() { RenderRegistry::Add(RenderRegistry::Get().lines, this); }
void LineStrip::OnDisable() { RenderRegistry::Remove(RenderRegistry::Get().lines, this); }

LightningBolt::LightningBolt() { points_.reserve(32); }

// The path, the timers and the random state are left at their defaults, so a copy starts hidden. A
// new setting must be added to this list or clones lose it.
LightningBolt::LightningBolt(const LightningBolt& o)
    : Component(o),
      startPosition(o.startPosition),
      endPosition(o.endPosition),
      startObject(o.startObject),
      endObject(o.endObject),
      segments(o.segments),
      amplitude(o.amplitude),
      width(o.width),
      color(o.color),
      manualMode(o.manualMode),
      duration(o.duration),
      minPause(o.minPause),
      maxPause(o.maxPause),
      flickerInterval(o.flickerInterval),
      material(o.material) {
  points_.reserve(32);
}

float LightningBolt::Rand01() {
  // The state must not become zero, since shifts and xors would then keep it there.
  rng_ ^= rng_ >> 12;
  rng_ ^= rng_ << 25;
  rng_ ^= rng_ >> 27;
  // The shift leaves the top 24 bits, which a float holds exactly, so the result stays below 1.
  return static_cast<float>((rng_ * 0x2545F4914F6CDD1Dull) >> 40) / static_cast<float>(1u << 24);
}

glm::vec3 LightningBolt::start() const {
  if (GameObject* g = startObject.get()) return g->transform().position();
  return startPosition;
}

glm::vec3 LightningBolt::end() const {
  if (GameObject* g = endObject.get()) return g->transform().position();
  return endPosition;
}

void LightningBolt::Trigger() {
  showing_ = true;
  left_ = duration;
  flicker_ = 0;
  Rebuild();
}

void LightningBolt::Rebuild() {
  points_.clear();
  glm::vec3 a = start(), b = end();
  glm::vec3 d = b - a;
  float len = glm::length(d);
  int n = std::max(segments, 1);
  // Two directions across the bolt for the jitter.
  glm::vec3 dir = len > 1e-6f ? d / len : glm::vec3(0, 1, 0);
  // A nearly vertical bolt is crossed with x, because crossing it with y would give almost no
  // length to normalise.
  glm::vec3 side = glm::cross(dir, std::abs(dir.y) > 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0));
  side = glm::normalize(side);
  glm::vec3 side2 = glm::cross(dir, side);
  for (int i = 0; i <= n; ++i) {
    float t = static_cast<float>(i) / n;
    glm::vec3 p = a + d * t;
    if (i > 0 && i < n) {
      // Strongest in the middle, fixed at both ends.
      float taper = 1.f - std::abs(t * 2.f - 1.f);
      // With 4 segments the three inner points get tapers of 0.5, 1 and 0.5.
      p += (side * (Rand01() * 2 - 1) + side2 * (Rand01() * 2 - 1)) * amplitude * taper;
    }
    points_.push_back(p);
  }
}

void LightningBolt::OnEnable() {
  RenderRegistry::Add(RenderRegistry::Get().bolts, this);
  if (manualMode)
    Trigger();
  else {
    showing_ = false;
    // With no pause left, the first Advance triggers a flash.
    pause_ = 0;
  }
}

void LightningBolt::OnDisable() {
  RenderRegistry::Remove(RenderRegistry::Get().bolts, this);
  showing_ = false;
}

void LightningBolt::Update() { Advance(Time::deltaTime()); }

void LightningBolt::Advance(float dt) {
  if (showing_) {
    left_ -= dt;
    if (left_ <= 0) {
      showing_ = false;
      pause_ = minPause + (maxPause - minPause) * Rand01();
      return;
    }
    flicker_ -= dt;
    if (flicker_ <= 0) {
      flicker_ = flickerInterval;
      Rebuild();
    } else if (!points_.empty()) {
      // Ends follow their objects between rebuilds: shift the path by how far they moved.
      glm::vec3 a = start(), b = end();
      glm::vec3 da = a - points_.front(), db = b - points_.back();
      const size_t n = points_.size();
      for (size_t i = 0; i < n; ++i) {
        float t = n > 1 ? static_cast<float>(i) / (n - 1) : 0.f;
        // If only the start moves by 1, the middle of the path moves by 0.5 and the last point
        // stays.
        points_[i] += da * (1 - t) + db * t;
      }
    }
  } else if (!manualMode) {
    pause_ -= dt;
    if (pause_ <= 0) Trigger();
  }
}

}  // namespace engine
