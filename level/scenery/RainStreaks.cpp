/*
 * Builds one scatter of thin boxes, hangs two copies of it under the main camera, one above the
 * other, and slides the pair down each frame. Awake also changes scene-wide settings: the camera's
 * background, the directional lights and the ambient sky colour.
 */
#include "level/scenery/RainStreaks.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/Material.h"
#include "level/scenery/ModelParts.h"

namespace {

// One sheet: thin streaks scattered through a box in front of the camera, leaning with the wind.
const ModelParts& Sheet() {
  static const ModelParts sheet = [] {
    ModelParts p;
    auto water = engine::Material::Create(glm::vec4(0.78f, 0.85f, 1, 0.32f), "RainStreak");
    water->blend = engine::BlendMode::Transparent;
    water->lit = false;
    water->castShadows = false;
    // A local generator with a fixed seed; next() keeps the top 24 bits, giving values from 0 up
    // to but not including 1.
    uint32_t s = 12345;
    auto next = [&s] {
      s = s * 1664525u + 1013904223u;
      return static_cast<float>(s >> 8) / 16777216.0f;
    };
    for (int i = 0; i < 140; ++i) {
      const float depth = 3 + next() * 6;
      // The spread widens with distance, as a perspective view does: 6.6 units across at depth 3,
      // nearly 19.8 close to depth 9.
      const glm::vec3 at((next() - 0.5f) * 2.2f * depth, next() * RainStreaks::HEIGHT, depth);
      p.Box(water, glm::vec3(0.012f, 0.25f + next() * 0.25f, 0.012f), at, glm::vec3(0, 0, 12));
    }
    return p;
  }();
  return sheet;
}

}  // namespace

void RainStreaks::Awake() {
  if (engine::Camera* cam = engine::Camera::main()) {
    transform().SetParent(&cam->transform(), false);
    cam->backgroundColor = glm::vec4(0.3f, 0.37f, 0.25f, 1);
  }
  for (int i = 0; i < 2; ++i) {
    engine::GameObject* g = engine::GameObject::Create("Sheet", &transform());
    // The sheets start over heights -4 to 4 and 4 to 12, so after a fall of 8 the second has
    // reached the first one's heights.
    g->transform().setLocalPosition(glm::vec3(0, HEIGHT * static_cast<float>(i) - HEIGHT / 2, 0));
    Sheet().Build(*g, "Streaks");
  }
  // A grey day: less sun, a cooler sky.
  for (engine::Light* l : engine::GameObject::FindObjectsOfType<engine::Light>())
    if (l->type == engine::LightType::Directional) l->intensity *= 0.7f;
  auto& rs = engine::RenderSettings::Current();
  rs.ambientSkyColor = glm::vec4(0.5f, 0.55f, 0.62f, 1);
}

void RainStreaks::Update() {
  // The overshoot is kept: 7.9 plus a 0.02 second step of 0.28 wraps to 0.18. The 0.21 below is
  // about the tangent of the streaks' 12 degree lean.
  fall_ = std::fmod(fall_ + SPEED * engine::Time::deltaTime(), HEIGHT);
  // Down the screen and along the streaks' lean.
  transform().setLocalPosition(glm::vec3(fall_ * 0.21f, -fall_, 0));
}
