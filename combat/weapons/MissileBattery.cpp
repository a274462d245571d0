#include "combat/weapons/MissileBattery.h"

#include "combat/weapons/HomingMissile.h"
#include "combat/weapons/MissileLooks.h"
#include "engine/core/GameObject.h"
#include "level/mower/Turfer.h"

// Three straight or homing missiles, or five fireworks; a missile flies once.
void MissileBattery::InitMissiles(Kind kind) {
  kind_ = kind;
  const int n = kind == Kind::Fireworks ? 5 : 3;
  for (int i = 0; i < n; ++i) missiles.push_back(MissileLooks::Build(kind, i));
}

void MissileBattery::Fire() { StartRoutine(Launch()); }

engine::Routine MissileBattery::Launch() {
  // The straight ones fan out across the heading of the press: 0, then either side.
  const glm::vec3 heading = Turfer::GetVectorMoving();
  const float sides[] = {0, -SIDE, SIDE};
  for (size_t i = 0; i < missiles.size(); ++i) {
    StandartMissile* m = missiles[i].get();
    if (!m || m->exploded()) continue;
    glm::vec3 at = Turfer::GetPosition();
    if (kind_ == Kind::Standart) {
      const float side = sides[i % 3];
      at += heading.x == 0 ? glm::vec3(side, 0, 0) : glm::vec3(0, 0, side);
      at.y = m->transform().position().y;
    }
    m->transform().setPosition(at);
    m->gameObject()->SetActive(true);
    co_await engine::WaitRealSeconds(DELAY);
  }
}
