#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "foundation/ObjectsPool.h"
#include "level/grid/IGameElement.h"

namespace engine {
class AudioSource;
class Transform;
struct Prefab;
}  // namespace engine
class KelvoTween;

// A rail turret: its gun slides along the rail to a random other whole-number place, waits,
// fires a burst of bullets in its fixed direction, waits and slides again, while the level is
// played. Its base cell is a wall.
class MonorailGun : public IGameElement {
 public:
  const engine::Prefab* bulletExample = nullptr;  // the turret's shot when none
  engine::Transform* minPointT = nullptr;
  engine::Transform* maxPointT = nullptr;
  engine::Transform* bodyMonorailgun = nullptr;
  engine::Transform* pointToFire = nullptr;
  float speedMove = 4;  // four times this when made
  uint8_t numBullets = 3;
  float delayToStart = 0;
  float delayForMoving = 2;
  float delayBetweenShots = 0.1f;
  uint8_t speedBullets = 12;
  ObjectsPool pool;
  bool isVectorX = false;
  int minPointX = 0, maxPointX = 0, minPointZ = 0, maxPointZ = 0;
  glm::vec3 vector{1, 0, 0};
  engine::AudioSource* audiosurce = nullptr;
  engine::AudioSource* audioShotGun = nullptr;
  KelvoTween* tween = nullptr;

  void LaunchGun();
  void initialize();
  void InitBullets();
  void InitVectors();
  void SelectPointAndMove();
  // A whole number from min to max other than the current one (min when they are equal).
  static float GetRandomCoord(int currCoord, int min, int max);
  void FireAfterDelay();
  void Fire();
  virtual engine::Routine ShootingTheQueue();
  virtual void ActivateBullet();
  void SetVector(const glm::vec3& v) { vector = v; }
  static void SortMinMax(int& min, int& max);
  bool SinglePoint() const { return minPointX == maxPointX && minPointZ == maxPointZ; }

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  MonorailGun() = default;
  MonorailGun(const MonorailGun& o)
      : IGameElement(o), speedMove(o.speedMove), numBullets(o.numBullets), delayToStart(o.delayToStart),
        delayForMoving(o.delayForMoving), delayBetweenShots(o.delayBetweenShots), speedBullets(o.speedBullets),
        vector(o.vector) {}
  BM_CLONEABLE(MonorailGun)

 private:
  engine::Routine InitializeLater();
  engine::Routine LaunchWithStartDelay();
  engine::Routine FireWithDelay();
  void Play(engine::AudioSource* source);
};
