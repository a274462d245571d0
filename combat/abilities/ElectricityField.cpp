/*
 * Builds a flattened glowing dome with its lightning bolts and keeps them hidden until the ability
 * is used. Activate moves the field to the mower, deals the bolts out over a grid, starts them and
 * then starts Live, which destroys the whole object when its time is up.
 */
#include "combat/abilities/ElectricityField.h"

#include "combat/abilities/AirStrikeLooks.h"
#include "combat/weapons/ArsenalLook.h"
#include "combat/weapons/LightningAirAttack.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "level/mower/Turfer.h"

// For n = 4 a band is 6 / 4 = 1.5 wide, which gives -2.25, -0.75, 0.75 and 2.25. n must be above
// zero for the width to make sense.
std::vector<float> ElectricityField::Offsets(int n) {
  std::vector<float> o;
  const float a = SIDE / static_cast<float>(n);
  for (int i = 0; i < n; ++i) o.push_back(-SIDE / 2 + a * (static_cast<float>(i) + 0.5f));
  return o;
}

ElectricityField* ElectricityField::Build() {
  engine::GameObject* g = engine::GameObject::Create("ElectricityField");
  engine::GameObject* dome = engine::GameObject::Create("Dome", &g->transform());
  // The sphere's radius is 3, so the dome stands 3 * 0.45 = 1.35 high.
  dome->transform().setLocalScale(glm::vec3(1, 0.45f, 1));
  auto glass = ArsenalLook::Glow("ElectricityDome", glm::vec4(0.35f, 0.7f, 1, 0.22f));
  dome->AddComponent<engine::MeshRenderer>(engine::Mesh::Sphere(SIDE / 2, 12, 28), glass);
  auto* field = g->AddComponent<ElectricityField>();
  for (int i = 0; i < NUM_LIGHTNINGS; ++i) {
    LightningAirAttack* l = AirStrikeLooks::BuildLightning(false, &g->transform());
    l->blastAfterFlash = false;
    field->lightnings.push_back(l);
  }
  return field;
}

void ElectricityField::Awake() {
  for (const auto& w : lightnings)
    if (LightningAirAttack* l = w.get()) l->gameObject()->SetActive(false);
  // Activate sets the flag before it shows the object, so an Awake run by that showing doesn't
  // hide the field again.
  if (!activated_) gameObject()->SetActive(false);
}

// Each bolt starts on the mower and follows it; its end keeps to its spot of the grid.
void ElectricityField::Activate() {
  activated_ = true;
  gameObject()->SetActive(true);
  const glm::vec3 p = Turfer::GetPosition();
  transform().setPosition(glm::vec3(p.x, 0, p.z));
  // Both lists are sized by the bolts. Each draw is erased below, so no two bolts share a column
  // or a row.
  std::vector<float> xs = Offsets(static_cast<int>(lightnings.size())), zs = xs;
  for (const auto& w : lightnings) {
    LightningAirAttack* l = w.get();
    if (!l || xs.empty()) continue;  // a spent bolt is gone
    const size_t i = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(xs.size())));
    const size_t j = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(zs.size())));
    l->SetStartPosition(p.x, p.y + 0.6f, p.z);
    l->SetStartParent(Turfer::GetTransformTQ());
    // The end point keeps its own height; only x and z come from the grid.
    const float y = l->endPoint ? l->endPoint->position().y : 0;
    l->SetEndPosition(p.x + xs[i], y, p.z + zs[j]);
    xs.erase(xs.begin() + static_cast<std::ptrdiff_t>(i));
    zs.erase(zs.begin() + static_cast<std::ptrdiff_t>(j));
    l->StartLighing();
    l->ResetPositionShockWave();
    l->gameObject()->SetActive(true);
    l->ActivateExplosion();
  }
  StartRoutine(Live());
}

engine::Routine ElectricityField::Live() {
  // Real time, so a pause doesn't lengthen the field's life.
  co_await engine::WaitRealSeconds(LIFE);
  engine::GameObject::Destroy(gameObject());
}
