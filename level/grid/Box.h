#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "foundation/Point.h"
#include "level/grid/IGameElement.h"

class DestructibleStaticObj;
class KelvoTween;
class Turfer;
namespace engine {
class GameObject;
}

// A crate on the grid. The mower pushes it one cell along a row or a column, explosions shove
// it, portals send it on; in water it sinks and fills the cell, in mud it sticks for good. It
// registers the kind "Box" 0.1 s after it starts and moves its cell as each move begins.
class Box : public IGameElement {
 public:
  BM_CLONEABLE(Box)
  Box() = default;
  Box(const Box& o) : IGameElement(o) {}  // a copy starts unregistered and at rest

  bool destroyed = false;
  KelvoTween* tween = nullptr;
  DestructibleStaticObj* destructibleStaticObj = nullptr;
  bool correctInProcess = false;
  Modules::Point pointSubject;
  float speed = 0;
  Modules::Point pointToMove;
  glm::vec3 lastVectorMoving{0};
  Modules::Point pointBox;
  engine::Weak<engine::GameObject> waterGO;

  // Starts a move onto the cell when a box may go there; false (and nothing moves) otherwise.
  bool MoveToPoint(const Modules::Point& p, float speed);
  // After a portal put it on its exit: on one more cell the way it was last pushed.
  void MoveBoxAfterPortal();
  bool MoveBoxAfterExplosionContact(const Modules::Point& vectorImpulse);
  // A move to the nearest whole cell at twice the given speed.
  void CorrectPos(float x, float y, float z, float speed);
  void completecorrect();
  void initialize();
  bool registered() const { return registered_; }

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnCollisionExit(const engine::Collision& c) override;

 private:
  bool MoveBoxAfterContact(Turfer& mower);
  void DisableWater(engine::GameObject& water);
  void StickInMud(engine::GameObject& mud);
  void FreezeRotation();
  void Release();
  engine::Routine InitializeLater();
  engine::Routine Push();

  engine::Weak<Turfer> mower_;
  engine::RoutineHandle push_;
  bool registered_ = false;
};
