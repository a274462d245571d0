/*
 * Makes a strolling cat flee at the first touch of the mower or a blast: the touch starts goTo,
 * plays the meow and counts the scare. goTo sets going, which blocks further touches, then runs
 * the escape path leg by leg and deactivates the cat.
 */
#include "combat/animals/Cat.h"

#include "combat/walkers/AnimalAnimator.h"
#include "combat/walkers/GoingUtil.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "foundation/GameElementsList.h"
#include "foundation/KelvoTween.h"
#include "foundation/VolumeManager.h"
#include "services/achievements/AchievementsManager.h"

void Cat::OnTriggerEnter(engine::Collider& other) {
  if (going) return;
  const std::string& tag = other.gameObject()->tag();
  if (tag != GameElementsList::TURFER && tag != GameElementsList::EXPLOSION) return;
  StartRoutine(goTo());
  if (audioSource && meow) {
    audioSource->setClip(meow);
    VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
    audioSource->Play();
  }
  AchievementsGame::AchievementsManager::RegisterAction("SCARED_CATS");
}

engine::Routine Cat::goTo() {
  going = true;
  // The waypoint glide under way stops where it is; the run takes over.
  if (auto* tween = GetComponent<KelvoTween>()) tween->Stop();
  // Half the time per half hop doubles the pace: 0.18 s becomes 0.09 s.
  if (animalAnimator) animalAnimator->timeHalfAnimation /= 2;
  for (const glm::vec3& p : pointsWay) {
    if (!gameObject() || !gameObject()->activeInHierarchy()) break;
    const float time = goingUtil->Move(transform(), p, velocityGoWay, false, {});
    // Move returns the leg's duration, and waiting that long keeps the next leg from starting
    // early.
    co_await engine::WaitForSeconds(time);
  }
  if (gameObject() && gameObject()->alive()) gameObject()->SetActive(false);
}
