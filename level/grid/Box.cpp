/*
 * Moves a crate cell by cell over the level grid. Mower contact, explosions and portals all end in
 * MoveToPoint, which asks the grid for access, starts the tween and hands the cell registration
 * over. Water and mud set destroyed first, which refuses further moves, and then call CorrectPos
 * directly for the last slide. registered_ tracks whether the crate holds a cell, so that Release
 * gives it back once.
 */
#include "level/grid/Box.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/GameElementsList.h"
#include "foundation/KelvoTween.h"
#include "level/grid/BoxController.h"
#include "level/grid/DestructibleStaticObj.h"
#include "level/grid/IAnimalWalking.h"
#include "level/grid/IExplosionWavePart.h"
#include "level/grid/IRival.h"
#include "level/grid/LevelDataController.h"
#include "level/grid/Water.h"
#include "level/mower/Turfer.h"
#include "services/achievements/AchievementsManager.h"

namespace GEL = GameElementsList;

namespace {

float Whole(float v) { return static_cast<float>(std::nearbyint(v)); }

bool Walker(const std::string& tag) {
  return tag == GEL::NOT_DESCTRUCTIBLE_DYNAMICAL_OBJECT || tag == GEL::DESCTRUCTIBLE_DYNAMICAL_OBJECT;
}

void TurnBack(engine::GameObject& g) {
  if (auto* w = g.GetComponent<IAnimalWalking>()) w->selectLastPointAndGo();
}

void RivalBack(engine::GameObject& g) {
  if (auto* r = g.GetComponent<IRival>()) r->goToLastPoint();
}

}  // namespace

void Box::Awake() {
  tween = KelvoTween::Of(gameObject());
  // Kinematic, so forces and contacts don't shift the crate; the tween alone carries it between
  // cells.
  if (auto* body = GetComponent<engine::Rigidbody>()) body->isKinematic = true;
  destructibleStaticObj = GetComponent<DestructibleStaticObj>();
  // A crate that breaks lets go of its cell at once, not when it is removed.
  if (destructibleStaticObj)
    destructibleStaticObj->onBroken = [this] {
      // Set before Release: a crate broken before its delayed registration has no cell to free,
      // and the flag then keeps initialize() from taking one.
      destroyed = true;
      Release();
    };
}

void Box::Start() {
  type = GEL::BOX;
  StartRoutine(InitializeLater());
}

engine::Routine Box::InitializeLater() {
  co_await engine::WaitForSeconds(0.1);
  initialize();
}

void Box::initialize() {
  if (destroyed) return;
  init();
  registered_ = true;
}

void Box::Release() {
  // The grid may have gone first when the scene ends.
  if (!registered_ || !LevelDataController::root()) return;
  // Cleared so that breaking and then being disabled frees the cell once; a second call could free
  // it under a newer occupant.
  registered_ = false;
  LevelDataController::SetFreeCell(point, type);
}

void Box::OnDisable() { Release(); }

// ---- contacts ----

void Box::OnTriggerEnter(engine::Collider& other) {
  // Water and mud act once: destroyed is set before the handling, so a second trigger returns
  // early. An explosion shoves only crates without a DestructibleStaticObj.
  engine::GameObject& g = *other.gameObject();
  const std::string& tag = g.tag();
  if (tag == GEL::WATER) {
    if (destroyed) return;
    destroyed = true;
    DisableWater(g);
    AchievementsGame::AchievementsManager::RegisterAction("DROP");
  } else if (tag == GEL::MUD) {
    if (destroyed) return;
    destroyed = true;
    StickInMud(g);
    GameControllers::BoxController::RegisterFail();
  } else if (tag == GEL::RIVAL) {
    RivalBack(g);
  } else if (Walker(tag)) {
    TurnBack(g);
  } else if (tag == GEL::EXPLOSION && !destructibleStaticObj) {
    if (auto* part = g.GetComponent<IExplosionWavePart>()) MoveBoxAfterExplosionContact(part->GetVectorImpulse());
  }
}

void Box::OnCollisionEnter(const engine::Collision& c) {
  if (!c.gameObject) return;
  engine::GameObject& g = *c.gameObject;
  const std::string& tag = g.tag();
  if (tag == GEL::TURFER) {
    mower_ = g.GetComponent<Turfer>();
    // One push routine at a time; a contact made while it runs only renews mower_, which the
    // routine reads each frame.
    if (!IsRunning(push_)) push_ = StartRoutine(Push());
  } else if (Walker(tag)) {
    TurnBack(g);
  } else if (tag == GEL::RIVAL) {
    RivalBack(g);
  }
}

void Box::OnCollisionExit(const engine::Collision& c) {
  // Clearing mower_ is what ends a waiting Push loop.
  if (c.gameObject && c.gameObject->tag() == GEL::TURFER) mower_ = nullptr;
}

// While the mower presses on, a refused push is tried again every frame: the box goes the
// moment its way is free.
engine::Routine Box::Push() {
  while (Turfer* m = mower_.get()) {
    // One accepted move ends the routine, so the next cell needs a new contact.
    if (MoveBoxAfterContact(*m)) break;
    co_await engine::EndOfFrame();
  }
  push_ = {};
}

// Pushes the crate directly away from the mower, and only if they share a row or column. With the
// mower at (2, 5) and the crate at (3, 5), z matches and the mower's x is smaller, so the
// direction is +x and the target (4, 5). The direction and speed stay in members for
// MoveBoxAfterPortal to reuse.
bool Box::MoveBoxAfterContact(Turfer& mower) {
  if (correctInProcess || destroyed) return false;
  speed = 0;
  lastVectorMoving = glm::vec3(0);
  pointSubject = mower.GetPoint();
  speed = Turfer::GetVelocityTotal();
  if (speed == 0) return false;
  pointBox = getPoint();
  if (pointBox.x != pointSubject.x && pointBox.z != pointSubject.z) return false;
  if (pointBox.x < pointSubject.x)
    lastVectorMoving = glm::vec3(-1, 0, 0);
  else if (pointSubject.x < pointBox.x)
    lastVectorMoving = glm::vec3(1, 0, 0);
  else if (pointSubject.z < pointBox.z)
    lastVectorMoving = glm::vec3(0, 0, 1);
  else
    lastVectorMoving = glm::vec3(0, 0, -1);
  pointToMove = pointBox + Modules::Point(static_cast<int>(lastVectorMoving.x), static_cast<int>(lastVectorMoving.z));
  return MoveToPoint(pointToMove, speed);
}

bool Box::MoveToPoint(const Modules::Point& p, float moveSpeed) {
  // Access is tested before anything changes, so a refusal leaves position and registration as
  // they were.
  if (destroyed || !LevelDataController::AccessToMovePoint(p, true)) return false;
  CorrectPos(static_cast<float>(p.x), transform().position().y, static_cast<float>(p.z), moveSpeed);
  // The old cell must be freed while point still names it. The new one is taken as the slide
  // begins, not when it ends.
  LevelDataController::SetFreeCell(point, GEL::BOX);
  point = p;
  LevelDataController::RegisterCell(point, GEL::BOX);
  registered_ = true;
  return true;
}

void Box::MoveBoxAfterPortal() {
  pointBox = getPoint();
  pointToMove = pointBox + Modules::Point(static_cast<int>(std::nearbyint(lastVectorMoving.x)),
                                          static_cast<int>(std::nearbyint(lastVectorMoving.z)));
  MoveToPoint(pointToMove, speed);
}

bool Box::MoveBoxAfterExplosionContact(const Modules::Point& vectorImpulse) {
  return MoveToPoint(getPoint() + vectorImpulse, 4);
}

void Box::CorrectPos(float x, float y, float z, float moveSpeed) {
  // Holds off mower pushes until completecorrect clears it.
  correctInProcess = true;
  if (!tween) tween = KelvoTween::Of(gameObject());
  // Only x and z are rounded; y passes through, which lets the water case sink to -0.45. A shove
  // at speed 4 tweens at 8.
  tween->MoveTo(KelvoTween::Hash("x", Whole(x), "y", y, "z", Whole(z), "speed", 2 * moveSpeed),
                KelvoTween::CompleteAnimation(this, &Box::completecorrect));
}

void Box::completecorrect() {
  const glm::vec3 p = transform().position();
  // Snaps away any small offset the tween left, keeping the height.
  transform().setPosition(glm::vec3(Whole(p.x), p.y, Whole(p.z)));
  correctInProcess = false;
}

// ---- water and mud ----

void Box::FreezeRotation() {
  if (auto* body = GetComponent<engine::Rigidbody>())
    body->constraints = body->constraints | engine::RigidbodyConstraints::FreezeRotation;
}

void Box::DisableWater(engine::GameObject& water) {
  waterGO = &water;
  auto* w = water.GetComponent<Water>();
  const glm::vec3 at = water.transform().position();
  if (w) w->sprayEffect(at);
  // Water without a Water component counts as a fail too.
  if (!w || w->failForBox()) GameControllers::BoxController::RegisterFail();
  // Switched off so the filled cell triggers no further contact.
  if (auto* c = water.GetComponent<engine::BoxCollider>()) c->setEnabled(false);
  FreezeRotation();
  CorrectPos(at.x, -0.45f, at.z, 6);
  // The box fills the water cell: both go at once and the cell is plain ground.
  if (w)
    w->Fill();
  else
    water.SetActive(false);
  destroy();
}

void Box::StickInMud(engine::GameObject& mud) {
  FreezeRotation();
  const glm::vec3 at = mud.transform().position();
  // Called directly, since MoveToPoint refuses once destroyed is set. Nothing is released here, so
  // the stuck crate keeps its cell.
  CorrectPos(at.x, 0, at.z, 6);
}
