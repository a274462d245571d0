#pragma once
#include <array>

#include "combat/monsters/CrazyRivalWalking.h"
#include "foundation/ObjectsPool.h"

namespace engine {
class Animator;
struct Prefab;
}  // namespace engine

// The crazy boss runs like the random runner, but from its second stop on it stands, fires eight
// bullets round itself (the diagonals at about 0.71 of the speed), waits half a second and runs on.
class CrazyRivalWalkingBoss : public CrazyRivalWalking {
 public:
  static constexpr std::array<glm::vec3, 8> VECTOR_SHOTS = {
      glm::vec3(0, 0, -1),       glm::vec3(0, 0, 1),       glm::vec3(-1, 0, 0),     glm::vec3(1, 0, 0),
      glm::vec3(-0.5f, 0, -0.5f), glm::vec3(0.5f, 0, -0.5f), glm::vec3(-0.5f, 0, 0.5f), glm::vec3(0.5f, 0, 0.5f)};

  engine::Animator* animator = nullptr;
  const engine::Prefab* bulletExample = nullptr;  // the violet shot when none
  ObjectsPool pool;
  bool changeVector = false;
  float speedBullets = 12;
  engine::GameObject* landingSound = nullptr;
  bool firstPoint = true;
  int volleys = 0;

  void Init() override;
  void selectNextPointAndGo() override { selectNextPointAndGo(true); }
  void selectNextPointAndGo(bool changeVector) override;
  void Shot();

  CrazyRivalWalkingBoss() = default;
  CrazyRivalWalkingBoss(const CrazyRivalWalkingBoss& o) : CrazyRivalWalking(o), speedBullets(o.speedBullets) {}
  BM_CLONEABLE(CrazyRivalWalkingBoss)

 private:
  engine::Routine ContinueMoving();
};
