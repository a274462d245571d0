/*
 * Builds the two visible parts of a wind strip: curls moved by an animator, and a leaf emitter
 * that starts switched off. Gust works in a frame turned so that +x is the wind's heading, which
 * lets one clip along x serve every direction. The object names, clip order and trigger name here
 * must agree with the track paths and with what Wind asks of the animator.
 */
#include "level/scenery/WindModels.h"

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>

#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/LineStrip.h"
#include "engine/render/Material.h"
#include "engine/render/Particles.h"

namespace WindModels {
namespace {

using glm::vec3;
using glm::vec4;

// The length of a gust's animation.
constexpr float kGust = 3;

// One curl of wind: a line that runs along +x and loops once over itself.
void Curl(engine::GameObject& parent, vec3 at, float size) {
  engine::GameObject* g = engine::GameObject::Create("Curl", &parent.transform());
  g->transform().setLocalPosition(at);
  auto* line = g->AddComponent<engine::LineStrip>();
  line->useWorldSpace = false;
  line->startWidth = 0.07f * size;
  line->endWidth = 0.015f;
  line->startColor = vec4(1, 1, 1, 0.0f);
  line->endColor = vec4(1, 1, 1, 0.85f);
  // One material is made on the first call and shared by all curls, so changing it changes every
  // strip.
  static const auto mat = [] {
    auto m = engine::Material::Create(vec4(1), "Wind");
    m->blend = engine::BlendMode::Transparent;
    m->lit = false;
    return m;
  }();
  line->material = mat;
  const int n = 28;
  for (int i = 0; i <= n; ++i) {
    const float t = static_cast<float>(i) / n;
    // Straight in, a loop in the last third, then a short tail.
    const float loop = std::max(0.0f, (t - 0.55f) / 0.45f);
    // From t = 0.55 the angle makes one full turn while the radius halves. At t = 0.775 and size
    // 1, r is 0.165 and the point is at (0.44, 0.33), the top of the loop; y is 0 at both ends of
    // the turn, so the line has no jump.
    const float a = loop * 6.283f;
    const float r = 0.22f * size * (1 - loop * 0.5f);
    const float x = (t * 1.6f - 0.8f) * size + (loop > 0 ? -std::sin(a) * r : 0);
    const float y = loop > 0 ? r - std::cos(a) * r : 0;
    line->positions.push_back(vec3(x, y, 0));
  }
}

}  // namespace

// The gust's look travels with the wind over the strip, grows and fades away.
engine::Animator* Gust(engine::GameObject& g, const vec3& size, const vec3& force) {
  const vec3 dir = glm::length(force) > 0 ? glm::normalize(vec3(force.x, 0, force.z)) : vec3(0, 0, -1);
  // The strip's extent along and across the wind: a 2 by 6 strip with force (0, 0, -2) gives reach
  // 6 and across 2.
  const float reach = std::abs(dir.x) * size.x + std::abs(dir.z) * size.z;
  const float across = std::abs(dir.z) * size.x + std::abs(dir.x) * size.z;
  engine::GameObject* swirls = engine::GameObject::Create("Swirls", &g.transform());
  // The curls run along +x: turn them onto the wind's heading.
  swirls->transform().setLocalEulerAngles(vec3(0, -glm::degrees(std::atan2(dir.z, dir.x)), 0));
  engine::GameObject* track = engine::GameObject::Create("Track", &swirls->transform());
  const float w = std::max(across, 1.0f);
  Curl(*track, vec3(0, 0.6f, 0), 1.0f);
  Curl(*track, vec3(-0.7f, 0.35f, 0.3f * w), 0.7f);
  Curl(*track, vec3(0.5f, 0.9f, -0.3f * w), 0.8f);

  auto* a = g.AddComponent<engine::Animator>();
  engine::AnimationClip gust;
  gust.name = "Blowing";
  gust.length = kGust;
  engine::TransformTrack t;
  t.path = "Swirls/Track";
  // The extra 0.8 is half the length of the largest curl, so a reach of 6 runs from -3.8 to 3.8.
  const float half = reach / 2 + 0.8f;
  t.position = {{0, vec3(-half, 0, 0)}, {kGust, vec3(half, 0, 0)}};
  // Full size comes at 1.4 s, the default delay after which Wind starts to push.
  t.scale = {{0, vec3(0.01f)}, {0.8f, vec3(0.3f)}, {1.4f, vec3(1)}, {2.6f, vec3(1)}, {kGust, vec3(0.01f)}};
  gust.tracks.push_back(t);
  // Wind takes the first clip's length as the gust's, so this one goes in before the calm clip.
  a->AddClip(gust);
  engine::AnimationClip idle;
  idle.name = "Calm";
  idle.loop = true;
  engine::TransformTrack still;
  still.path = "Swirls/Track";
  still.scale = {{0, vec3(0.01f)}};
  idle.tracks.push_back(still);
  a->AddClip(idle);
  a->AddState({"Calm", "Calm", "", 1, ""});
  a->AddState({"Blowing", "Blowing", "", 1, "Calm"});
  a->AddTransition("", "Blowing", "Blowing");
  return a;
}

engine::ParticleEmitter* Leaves(engine::GameObject& g, const vec3& size, const vec3& force) {
  engine::GameObject* e = engine::GameObject::Create("Leaves", &g.transform());
  e->transform().setLocalPosition(vec3(0, 0.5f, 0));
  auto* p = e->AddComponent<engine::ParticleEmitter>();
  auto& s = p->simulation;
  s.emit = false;
  s.minEmission = s.maxEmission = 6;
  s.minSize = 0.06f;
  s.maxSize = 0.11f;
  s.minEnergy = 1.0f;
  s.maxEnergy = 1.6f;
  s.ellipsoid = vec3(size.x, 0.4f, size.z);
  // The default force (0, 0, -2) gives (0, 0.2, -3.6): faster than the push, with a slight lift.
  s.worldVelocity = force * 1.8f + vec3(0, 0.2f, 0);
  s.rndVelocity = vec3(0.5f, 0.4f, 0.5f);
  s.startColor = vec4(0.55f, 0.62f, 0.2f, 1);
  s.animateColor = true;
  s.colorAnimation = {vec4(1, 1, 1, 0), vec4(1), vec4(0.9f, 0.8f, 0.6f, 1), vec4(0.8f, 0.6f, 0.4f, 1),
                      vec4(0.8f, 0.6f, 0.4f, 0)};
  return p;
}

}  // namespace WindModels
