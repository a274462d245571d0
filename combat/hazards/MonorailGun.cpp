/*
 * Runs a turret as a chain of timed steps started by the START_GAME event. After the start delay
 * the gun slides to another place, waits, fires its burst, waits and slides again; each step
 * starts the next, so there is no per-frame update. A turret whose two rail ends round to the same
 * point skips the slide and fires from where it stands. The chain ends when a step finds the level
 * not in play, and a new START_GAME event starts it again.
 */
#include "combat/hazards/MonorailGun.h"

#include <cmath>
#include <utility>

#include "combat/hazards/Bullet.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/GameEvents.h"
#include "foundation/KelvoTween.h"
#include "foundation/VolumeManager.h"
#include "level/flow/Game.h"

namespace {
// Rounds to the nearest whole number, so 2.9999 gives 3 where a plain cast gives 2. In the default
// rounding mode halves go to the even neighbour: 2.5 to 2, 3.5 to 4.
int Whole(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace

void MonorailGun::Awake() {
  speedMove *= 4;
  // The template must be chosen before InitBullets, which dereferences it.
  if (!bulletExample) bulletExample = &Bullet::Template(Bullet::BULLET_MONORAIL_GUN);
  InitBullets();
  InitVectors();
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &MonorailGun::LaunchGun});
  if (bodyMonorailgun) tween = KelvoTween::Of(bodyMonorailgun->gameObject());
}

void MonorailGun::OnDestroy() { EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &MonorailGun::LaunchGun}); }

void MonorailGun::Start() { StartRoutine(InitializeLater()); }

engine::Routine MonorailGun::InitializeLater() {
  co_await engine::WaitForSeconds(0.1);
  initialize();
}

void MonorailGun::initialize() {
  type = GameElementsList::BORDER_ELEMENT;
  init();
}

// Makes a burst's worth of bullets ahead of time and releases each at once through its pool
// component.
void MonorailGun::InitBullets() {
  for (int i = 0; i < numBullets; ++i)
    if (engine::GameObject* b = pool.createObject(*bulletExample))
      if (auto* pooled = b->GetComponent<ObjectAddedInPool>()) pooled->destroy();
}

void MonorailGun::SortMinMax(int& min, int& max) {
  if (min > max) std::swap(min, max);
}

void MonorailGun::InitVectors() {
  // Without both ends the limits stay 0, SinglePoint holds and the turret fires in place.
  if (!minPointT || !maxPointT) return;
  minPointX = Whole(minPointT->position().x);
  maxPointX = Whole(maxPointT->position().x);
  SortMinMax(minPointX, maxPointX);
  minPointZ = Whole(minPointT->position().z);
  maxPointZ = Whole(maxPointT->position().z);
  SortMinMax(minPointZ, maxPointZ);
  // The gun slides on one axis only: x whenever the ends differ there, otherwise z.
  isVectorX = minPointX != maxPointX;
}

void MonorailGun::LaunchGun() {
  if (!gameObject()->activeInHierarchy()) return;
  // Drops the steps of an earlier launch, so two firing chains don't run side by side.
  StopAllRoutines();
  StartRoutine(LaunchWithStartDelay());
}

engine::Routine MonorailGun::LaunchWithStartDelay() {
  co_await engine::WaitForSeconds(delayToStart);
  if (SinglePoint())
    Fire();
  else
    SelectPointAndMove();
}

// With min 2, max 5 and the gun at 3, r is drawn from 2 to 4; 2 stays, 3 becomes 4 and 4 becomes
// 5, so 2, 4 and 5 are equally likely and 3 cannot come up. A gun outside the limits has no place
// to skip and draws from the whole range.
float MonorailGun::GetRandomCoord(int currCoord, int min, int max) {
  if (min == max) return static_cast<float>(min);
  if (currCoord < min || currCoord > max) return static_cast<float>(engine::Random::Range(min, max + 1));
  int r = engine::Random::Range(min, max);  // one of the others: skip the current one
  if (r >= currCoord) ++r;
  return static_cast<float>(r);
}

void MonorailGun::SelectPointAndMove() {
  if (SinglePoint() || !bodyMonorailgun || !tween) {
    Fire();
    return;
  }
  const glm::vec3 p = bodyMonorailgun->position();
  const int c = Whole(isVectorX ? p.x : p.z);
  const float t = isVectorX ? GetRandomCoord(c, minPointX, maxPointX) : GetRandomCoord(c, minPointZ, maxPointZ);
  // The callback carries the chain on: firing is scheduled when the slide reports its end, however
  // long the distance made it.
  tween->MoveTo(KelvoTween::Hash("speed", speedMove, isVectorX ? "x" : "z", t), {this, &MonorailGun::FireAfterDelay});
  Play(audiosurce);
}

void MonorailGun::FireAfterDelay() { StartRoutine(FireWithDelay()); }

engine::Routine MonorailGun::FireWithDelay() {
  co_await engine::WaitForSeconds(delayForMoving);
  Fire();
}

void MonorailGun::Fire() {
  if (Game::Started && Game::PlayState()) StartRoutine(ShootingTheQueue());
}

// The play state is checked before the burst and after it, not between shots. A shot that gets no
// bullet is skipped, but its delay still passes.
engine::Routine MonorailGun::ShootingTheQueue() {
  co_await engine::WaitForSeconds(0.09);
  for (int i = 0; i < numBullets; ++i) {
    ActivateBullet();
    co_await engine::WaitForSeconds(delayBetweenShots);
  }
  co_await engine::WaitForSeconds(delayForMoving);
  if (Game::Started && Game::PlayState()) SelectPointAndMove();
}

void MonorailGun::ActivateBullet() {
  engine::GameObject* g = pool.createObject(*bulletExample);
  Bullet* b = g ? g->GetComponent<Bullet>() : nullptr;
  if (!b) return;
  b->Init(transform(), pointToFire ? *pointToFire : transform(), vector, speedBullets);
  b->Activate();
  Play(audioShotGun);
}

void MonorailGun::Play(engine::AudioSource* source) {
  if (!source) return;
  VolumeManager::InitLevelVolume(source, VolumeManager::TypeVolume::SOUND);
  source->Play();
}
