/*
 * Builds and runs a small bar that stands in the world over its owner. A hit switches the object
 * on and starts a routine that sets the strip's value, waits, then hides the bar unless it is kept
 * on. LateUpdate turns the strip's current value into the fill's size and place, and is also
 * called directly wherever the value has just changed.
 */
#include "level/hud/HealthIndicator.h"

#include <algorithm>

#include <glm/vec3.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "ui/framework/ProgressbarStrip.h"

namespace {

// A unit quad, unlit and without shadows, so the scale set later is its size in world units.
engine::GameObject* Strip(const char* name, engine::Transform& parent, glm::vec4 colour, float z) {
  engine::GameObject* g = engine::GameObject::Create(name, &parent);
  auto material = engine::Material::Create(colour, std::string("HealthBar") + name);
  material->lit = false;
  material->castShadows = false;
  g->AddComponent<engine::MeshRenderer>(engine::Mesh::Quad(glm::vec2(1, 1)), material);
  g->transform().setLocalPosition(glm::vec3(0, 0, z));
  return g;
}

}  // namespace

HealthIndicator* HealthIndicator::Attach(engine::GameObject& owner, bool alwaysShow) {
  engine::GameObject* bar = engine::GameObject::Create("HealthIndicator", &owner.transform());
  bar->transform().setLocalPosition(glm::vec3(0, ABOVE, 0));
  engine::GameObject* back = Strip("Substrate", bar->transform(), glm::vec4(0.16f, 0.17f, 0.19f, 1), 0);
  // The extra 0.04 leaves a dark rim of 0.02 on each side of the fill.
  back->transform().setLocalScale(glm::vec3(WIDTH + 0.04f, HEIGHT + 0.04f, 1));
  // A hair nearer the camera than the substrate.
  engine::GameObject* front = Strip("Fill", bar->transform(), glm::vec4(0.3f, 0.85f, 0.3f, 1), -0.003f);
  auto* strip = bar->AddComponent<ProgressbarStrip>();
  // The fields are filled in before the object takes ownership of the component, because Awake
  // reads alwaysShow to decide whether the bar starts hidden.
  auto* h = new HealthIndicator();
  h->progressbarStrip = strip;
  h->alwaysShow = alwaysShow;
  h->fill = &front->transform();
  bar->AddComponent(std::unique_ptr<engine::Component>(h));
  h->LateUpdate();
  return h;
}

void HealthIndicator::Awake() { gameObject()->SetActive(alwaysShow); }

void HealthIndicator::ShowHealth(int8_t num, int8_t total) {
  gameObject()->SetActive(true);
  // The earlier wait is stopped first, or it would hide the bar too soon after this hit.
  StopRoutine(show_);
  show_ = {};
  if (!gameObject()->activeInHierarchy()) return;  // the owner is hidden: nothing to draw
  show_ = StartRoutine(Show(num, total));
}

// A new hit restarts the wait: the bar stays 2 s after the last one.
engine::Routine HealthIndicator::Show(int8_t num, int8_t total) {
  if (progressbarStrip) progressbarStrip->progress(num, total, false, 0);
  LateUpdate();
  // The wait object is reused between hits, so it is reset before being awaited.
  if (gameObject()->activeInHierarchy()) {
    wait2Sec_.Reset();
    co_await wait2Sec_;
  }
  // The handle is dropped before the object may go inactive, so the next hit has no finished
  // routine to stop.
  show_ = {};
  gameObject()->SetActive(alwaysShow);
}

void HealthIndicator::ResetVisualPart() {
  if (progressbarStrip) progressbarStrip->ResetValues();
  LateUpdate();
  gameObject()->SetActive(alwaysShow);
}

// The strip grows from the left; the bar turns with the camera, so it reads flat on the screen.
void HealthIndicator::LateUpdate() {
  // The quad is centred, so it is moved left by half of what it lost. At 0.5 the fill is 0.5 wide
  // and centred at -0.25, running from -0.5 to 0. The tiny minimum keeps the scale above zero when
  // the bar is empty.
  const float shown = progressbarStrip ? progressbarStrip->shown() : 1.0f;
  if (fill) {
    fill->setLocalScale(glm::vec3(std::max(shown * WIDTH, 0.0001f), HEIGHT, 1));
    fill->setLocalPosition(glm::vec3(-(1 - shown) * WIDTH / 2, 0, fill->localPosition().z));
  }
  if (engine::Camera* cam = engine::Camera::main()) transform().setRotation(cam->transform().rotation());
}
