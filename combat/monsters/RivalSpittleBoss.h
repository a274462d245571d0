#pragma once
#include <array>
#include <cstdint>
#include <utility>

#include "engine/core/Component.h"
#include "foundation/ObjectsPool.h"

namespace engine {
class Animator;
struct Prefab;
}  // namespace engine

// The spitting boss: stands and spits a ring of bullets every timeToShot seconds of play, the
// rings cycling a cross on the axes, a cross on the diagonals, a star of 8 and a star of 16. Its
// "Shot" animation fires the ring; the next ring's shape survives death and a continue.
class RivalSpittleBoss : public engine::Component {
 public:
  // {first angle in degrees, bullets}; the bullets of a ring are spread evenly.
  using Mode = std::pair<uint8_t, uint8_t>;
  static constexpr Mode MODE3{0, 4}, MODE4{45, 4}, MODE5{0, 8}, MODE6{0, 16};
  static constexpr std::array<Mode, 4> MODES{MODE3, MODE4, MODE5, MODE6};

  const engine::Prefab* bulletExample = nullptr;  // the green spit when none
  ObjectsPool pool;
  engine::Animator* animator = nullptr;
  int32_t timeToShot = 4;
  float speedBullets = 18;
  bool start = true;
  uint8_t indexShot = 0;

  // The directions of the ring of that shape: +x turned toward -z by each angle.
  static std::vector<glm::vec3> Ring(const Mode& mode);

  void LaunchWork();
  void StopWork();
  void InitBullets();
  void Shot();
  void CompleteAnimation() {}

  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  RivalSpittleBoss() = default;
  RivalSpittleBoss(const RivalSpittleBoss& o)
      : engine::Component(o), timeToShot(o.timeToShot), speedBullets(o.speedBullets) {}
  BM_CLONEABLE(RivalSpittleBoss)

 private:
  engine::Routine ShotCycles();
};
