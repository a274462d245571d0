#pragma once
#include <cstdint>

namespace engine {
class GameObject;
}

// What a shot, a blast or a field does to what it meets, by the object's own components: a
// monster is hurt or turned back, a breakable obstacle loses hit points, the walking bush
// laughs, dung bursts. Each does nothing to an object without the component.
class CombatHits {
 public:
  static void HurtMonster(engine::GameObject& monster, int8_t damage, bool fromGunRival);
  static void TurnBack(engine::GameObject& monster);
  static void HurtDestructible(engine::GameObject& obstacle, int8_t damage);
  static void MakeBushLaugh(engine::GameObject& bush);
  static void BurstDung(engine::GameObject& dung);
};
