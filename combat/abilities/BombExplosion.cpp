/*
 * Builds a cross of flame segments once and replays it each time its object is shown. Create
 * stores the segments in the order Spread counts on; OnEnable resets and hides them, then Spread
 * lights them ring by ring and, given a lifetime, switches the object off. OnDisable hides them
 * again, ready for the next showing.
 */
#include "combat/abilities/BombExplosion.h"

#include "combat/abilities/AbilityLooks.h"
#include "combat/abilities/ExplosionWavePart.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/VolumeManager.h"

BombExplosion* BombExplosion::Create(engine::Transform* parent, const glm::vec3& localPosition) {
  engine::GameObject* root = engine::GameObject::Create("BombExplosion", parent);
  root->transform().setLocalPosition(localPosition);
  // A body, so the flames meet the walls, crates and thorns that stand still.
  root->AddComponent<engine::Rigidbody>()->isKinematic = true;
  auto* blast = root->AddComponent<BombExplosion>();
  blast->audioSource = root->AddComponent<engine::AudioSource>();
  blast->audioSource->setPlayOnAwake(false);
  if (engine::SoundBank::Has("explosion")) blast->audioSource->setClip(engine::SoundBank::Get("explosion"));
  const glm::vec3 rays[] = {{1, 0, 0}, {0, 0, 1}, {-1, 0, 0}, {0, 0, -1}};
  auto segment = [&](const glm::vec3& at) {
    engine::GameObject* g = engine::GameObject::Create("ExplosionWavePart", &root->transform());
    g->transform().setLocalPosition(at);
    auto* box = g->AddComponent<engine::BoxCollider>(glm::vec3(0.8f, 0.8f, 0.8f), glm::vec3(0, 0.4f, 0));
    box->isTrigger = true;
    AbilityLooks::Flame(*g);
    auto* part = g->AddComponent<ExplosionWavePart>();
    blast->segments.push_back(part);
    return part;
  };
  segment(glm::vec3(0));
  std::vector<ExplosionWavePart*> ray[4];
  // The step is the outer loop, so segments fills ring by ring: the centre is 0, then 1 to 4, 5 to
  // 8 and 9 to 12. Swapping the loops would make Spread light one ray after another.
  for (int step = 1; step <= RAY; ++step)
    for (int r = 0; r < 4; ++r) ray[r].push_back(segment(rays[r] * static_cast<float>(step)));
  // Each segment gets those farther out on its own ray: the first holds two, the second one and
  // the last none. The centre is in no ray and gets none here.
  for (auto& line : ray)
    for (size_t i = 0; i < line.size(); ++i) line[i]->childs.assign(line.begin() + static_cast<long>(i) + 1, line.end());
  for (ExplosionWavePart* p : blast->segments) p->gameObject()->SetActive(false);
  root->SetActive(false);
  return blast;
}

void BombExplosion::OnEnable() {
  for (ExplosionWavePart* p : segments) {
    p->enableState = true;
    p->gameObject()->SetActive(false);
  }
  if (audioSource) {
    VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
    audioSource->Play();
  }
  StartRoutine(Spread());
}

void BombExplosion::OnDisable() {
  for (ExplosionWavePart* p : segments) p->gameObject()->SetActive(false);
}

engine::Routine BombExplosion::Spread() {
  // With 13 segments i stops at 1, 5, 9 and 13. No wait follows the last ring, so it lights at
  // 0.15 s.
  for (size_t ring = 0, i = 0; i < segments.size(); ++ring) {
    const size_t count = ring == 0 ? 1 : 4;
    for (size_t k = 0; k < count && i < segments.size(); ++k, ++i) segments[i]->gameObject()->SetActive(true);
    if (i < segments.size()) co_await engine::WaitForSeconds(STEP_SECONDS);
  }
  // Without a positive lifetime the blast stays until its owner hides it. Otherwise the time runs
  // from the last ring, so the default 1 puts it out at about 1.15 s.
  if (lifeTime <= 0) co_return;
  co_await engine::WaitForSeconds(lifeTime);
  gameObject()->SetActive(false);
}
