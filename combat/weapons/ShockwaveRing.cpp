/*
 * Draws a blast as two flat meshes, a ring band and a filled glow, whose size and opacity follow
 * from the time since the effect was shown. Create wires up the whole inactive blast; when its
 * Shockwave shows the effect child, OnEnable resets the age, and Update then advances it and poses
 * both meshes again. The source meshes and paints are built once, on the first call.
 */
#include "combat/weapons/ShockwaveRing.h"

#include <algorithm>
#include <cmath>

#include "combat/weapons/Shockwave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/GameElementsList.h"

namespace {

using glm::vec3;

// A flat ring of unit outer radius in the x-z plane, the hole `inner` wide, facing up.
std::shared_ptr<engine::Mesh> Annulus(float inner, int segments) {
  auto m = std::make_shared<engine::Mesh>();
  // One step more than there are segments: the last pair of vertices repeats the first position so
  // that u can reach 1 there instead of running back to 0.
  for (int i = 0; i <= segments; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(segments);
    const vec3 d(std::cos(a), 0, -std::sin(a));
    const float u = static_cast<float>(i) / static_cast<float>(segments);
    m->vertices.push_back({d * inner, vec3(0, 1, 0), glm::vec2(u, 1)});
    m->vertices.push_back({d, vec3(0, 1, 0), glm::vec2(u, 0)});
  }
  for (uint32_t i = 0; i < static_cast<uint32_t>(segments); ++i) {
    const uint32_t k = 2 * i;
    // Even indices are inner vertices, odd ones outer. Segment 0 gives 0, 1, 3 and 0, 3, 2, an
    // order whose cross product points up like the normals.
    m->indices.insert(m->indices.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
  }
  m->RecalculateBounds();
  return m;
}

std::shared_ptr<engine::Material> Paint(const char* name, glm::vec4 c, engine::BlendMode blend) {
  auto m = engine::Material::Create(c, name);
  m->blend = blend;
  m->lit = false;
  m->castShadows = false;
  m->receiveShadows = false;
  return m;
}

}  // namespace

Shockwave* ShockwaveRing::Create(engine::Transform* parent, float reach) {
  static const auto band = Annulus(0.82f, 40);
  // With no hole the inner vertices all meet at the centre, so one triangle of each pair has no
  // area and the other fills a slice of the disc.
  static const auto disc = Annulus(0.0f, 40);
  static const auto bandPaint = Paint("ShockwaveRing", glm::vec4(0.95f, 0.9f, 0.6f, 0.8f), engine::BlendMode::Transparent);
  static const auto discPaint = Paint("ShockwaveGlow", glm::vec4(1, 0.85f, 0.4f, 0.35f), engine::BlendMode::Additive);
  engine::GameObject* blast = engine::GameObject::Create("Shockwave", parent);
  blast->setTag(GameElementsList::EXPLOSION);
  blast->SetActive(false);
  blast->AddComponent<engine::SphereCollider>(reach, vec3(0, 0.3f, 0))->isTrigger = true;
  engine::GameObject* fx = engine::GameObject::Create(Shockwave::FX_NAME, &blast->transform());
  fx->transform().setLocalPosition(vec3(0, 0.06f, 0));
  auto* look = fx->AddComponent<ShockwaveRing>();
  look->reach = reach;
  engine::GameObject* r = engine::GameObject::Create("Ring", &fx->transform());
  look->ring = r->AddComponent<engine::MeshRenderer>(band, bandPaint);
  engine::GameObject* g = engine::GameObject::Create("Glow", &fx->transform());
  g->transform().setLocalPosition(vec3(0, -0.01f, 0));
  look->glow = g->AddComponent<engine::MeshRenderer>(disc, discPaint);
  // Added after the collider and the child named FX_NAME, because Shockwave::Awake looks both up.
  return blast->AddComponent<Shockwave>();
}

void ShockwaveRing::OnEnable() {
  age_ = 0;
  Pose();
}

void ShockwaveRing::Update() {
  age_ += engine::Time::deltaTime();
  Pose();
}

// Out to the reach in the first half of the live time, then held while it fades away.
void ShockwaveRing::Pose() {
  const float live = Shockwave::LIVE_SECONDS, all = Shockwave::LIVE_SECONDS + Shockwave::FADE_SECONDS;
  const float out = std::min(1.0f, age_ / (0.5f * live));
  // Eases out, fast at first. At 0.375 s out is 0.5 and grow 0.75, so a reach of 1.5 gives a
  // radius of 1.2; from 0.75 s on it stays at 1.5.
  const float grow = 1 - (1 - out) * (1 - out);
  const float radius = reach * (0.2f + 0.8f * grow);
  // Full up to 1.5 s, then linear to zero at 4 s: at 2.75 s it is 0.5, which puts the ring's alpha
  // at 0.4.
  const float fade = age_ < live ? 1.0f : std::max(0.0f, 1 - (age_ - live) / (all - live));
  if (ring) {
    ring->transform().setLocalScale(vec3(radius, 1, radius));
    ring->material().setAlpha(0.8f * fade);
  }
  if (glow) {
    glow->transform().setLocalScale(vec3(radius * 0.96f, 1, radius * 0.96f));
    glow->material().setAlpha(0.35f * fade * (1 - 0.6f * out));
  }
}
