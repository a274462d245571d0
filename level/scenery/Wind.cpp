/*
 * Runs a repeating gust as a coroutine and pushes the mowers that enter its trigger box while it
 * is on. Awake turns the delay fields into the coroutine's waits once, so later changes to those
 * fields have no effect. The start event, or a later re-enable, begins the cycle: play the
 * animation, wait, open the trigger, wait, close it through DisableColliders. Trigger enter
 * records a mower in pushed_, and exit or the gust's end takes its force away.
 */
#include "level/scenery/Wind.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "engine/render/Particles.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "foundation/GameEvents.h"
#include "foundation/VolumeManager.h"
#include "level/flow/Game.h"
#include "level/mower/MoveControllerTurf.h"

using Turfers::Controllers::MoveControllerTurf;

void Wind::Awake() {
  if (colliderWind) colliderWind->setEnabled(false);
  EventManager::AddEventListener(GameEvents::START_GAME, {this, &Wind::ActivateWind});
  const std::vector<float> clips = animatorWind ? animatorWind->clipLengths() : std::vector<float>{};
  const float clip = clips.empty() ? 0.0f : clips.front();
  waitFull_ = delayOnAnimation + delayToStartAnimation;
  waitAnim_ = delayOnAnimation;
  // With a 3 s clip and the default 1.4 s delay the wind blows for 1.6 s; a missing or shorter
  // clip gives 0, not a negative wait.
  waitDifClipAnim_ = std::max(0.0f, clip - delayOnAnimation);
  waitBetweenBlowing_ = delayBetweenBlowing;
  if (audioEffect) VolumeManager::InitLevelVolume(audioEffect, VolumeManager::TypeVolume::SOUND);
  awake_ = true;
}

void Wind::OnEnable() {
  if (awake_ && started) ActivateWind();
}

void Wind::OnDisable() { DisableColliders(); }

void Wind::OnDestroy() { EventManager::RemoveEventListener(GameEvents::START_GAME, {this, &Wind::ActivateWind}); }

void Wind::ActivateWind() {
  started = true;
  // Without this, a restart would leave two loops switching the same collider.
  StopRoutine(cycle_);
  cycle_ = StartRoutine(Blowing());
}

bool Wind::blowing() const { return colliderWind && colliderWind->enabled(); }

engine::Routine Wind::Blowing() {
  for (;;) {
    // Tested only between gusts, so one already under way runs to its end.
    if (!gameObject() || !Game::PlayState() || !Game::Started) break;
    if (animatorWind) animatorWind->SetTrigger("Blowing");
    if (audioEffect) audioEffect->Play();
    const double wait = firstAnimation ? waitFull_ : waitAnim_;
    firstAnimation = false;
    co_await engine::WaitForSeconds(wait);
    if (colliderWind) colliderWind->setEnabled(true);
    if (leaves) leaves->setEmit(true);
    if (audioEffect) VolumeManager::InitLevelVolume(audioEffect, VolumeManager::TypeVolume::SOUND);
    co_await engine::WaitForSeconds(waitDifClipAnim_);
    DisableColliders();
    co_await engine::WaitForSeconds(waitBetweenBlowing_);
  }
  cycle_ = {};
}

void Wind::DisableColliders() {
  if (colliderWind) colliderWind->setEnabled(false);
  if (leaves) leaves->setEmit(false);
  // Mowers still inside lose their force here, without relying on an exit call; the weak
  // references skip destroyed ones.
  for (auto& w : pushed_)
    if (MoveControllerTurf* m = w.get()) m->SetWindForce(glm::vec3(0));
  pushed_.clear();
}

void Wind::OnTriggerEnter(engine::Collider& other) {
  if (other.gameObject()->tag() != GameElementsList::TURFER) return;
  auto* m = other.gameObject()->GetComponent<MoveControllerTurf>();
  if (!m) return;
  m->SetWindForce(force);
  if (std::none_of(pushed_.begin(), pushed_.end(), [&](const auto& w) { return w.get() == m; }))
    pushed_.emplace_back(m);
}

void Wind::OnTriggerExit(engine::Collider& other) {
  if (other.gameObject()->tag() != GameElementsList::TURFER) return;
  auto* m = other.gameObject()->GetComponent<MoveControllerTurf>();
  if (!m) return;
  m->SetWindForce(glm::vec3(0));
  pushed_.erase(std::remove_if(pushed_.begin(), pushed_.end(), [&](const auto& w) { return w.get() == m; }),
                pushed_.end());
  CorrectPos(other.gameObject()->transform());
}

void Wind::CorrectPos(engine::Transform& t) {
  const glm::vec3 p = t.position();
  // Cell centres lie on whole x and z: (4.3, y, -1.6) becomes (4, y, -2), with the height kept.
  t.setPosition(glm::vec3(std::nearbyint(p.x), p.y, std::nearbyint(p.z)));
}
