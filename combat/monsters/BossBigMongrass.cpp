/*
 * Runs a cycle of stop, quake and walk on top of the walker. Reaching a waypoint calls Action,
 * which pauses the walk and turns the boss; the end of the turn calls StartAction, which starts
 * the dust and the RaiseThorns routine, and that routine ends in ContinueWalk. The traps are made
 * once, in Awake, and reused by each quake.
 */
#include "combat/monsters/BossBigMongrass.h"

#include "combat/hazards/Thorns.h"
#include "combat/walkers/AnimalWalking.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/render/Particles.h"
#include "foundation/EventManager.h"
#include "foundation/ObjectTransformer.h"
#include "level/flow/Game.h"
#include "level/grid/LevelDataController.h"

void BossBigMongrass::Awake() {
  if (particleSystem) particleSystem->setEmit(false);
  if (!animalWalking) animalWalking = GetComponent<AnimalWalking>();
  if (animalWalking) animalWalking->AddReachedPoinListener({this, &BossBigMongrass::Action});
  InitThorns();
  // The dust stays where the quake was; it does not walk with the boss.
  if (particleSystem) particleSystem->transform().SetParent(transform().parent(), true);
  awake_ = true;
}

void BossBigMongrass::Start() { StartRoutine(ListSpots()); }

engine::Routine BossBigMongrass::ListSpots() {
  co_await engine::WaitForSeconds(1);
  LevelDataController::InitPosForThorn();
}

void BossBigMongrass::InitThorns() {
  for (int i = 0; i < numThorns; ++i) {
    // The traps hang on the boss's parent, so they do not move along when it walks.
    engine::GameObject* g = engine::GameObject::Instantiate(Thorns::Template(), transform().parent());
    if (Thorns* t = g ? g->GetComponent<Thorns>() : nullptr) {
      g->SetActive(false);
      thorns.push_back(t);
    }
  }
}

int BossBigMongrass::Raised() const {
  int n = 0;
  for (Thorns* t : thorns) n += t->activeState();
  return n;
}

void BossBigMongrass::Action() {
  if (!animalWalking) return;
  animalWalking->pause();
  Utils::ObjectTransformer::RotateTo(transform(), 90, 1, {this, &BossBigMongrass::StartAction});
}

void BossBigMongrass::StartAction() {
  for (Thorns* t : thorns)
    if (t->activeState()) t->Deactivate();
  // A RaiseThorns left from an earlier stop would otherwise sink the new traps too soon and walk
  // the boss off in mid-quake.
  StopAllRoutines();
  if (soundEarthquake) soundEarthquake->SetActive(true);
  if (particleSystem) {
    particleSystem->transform().setPosition(transform().position());
    particleSystem->Emit(24);
    particleSystem->setEmit(true);
  }
  if (animator) animator->SetTrigger("Action");
  if (gameObject()->activeInHierarchy()) StartRoutine(RaiseThorns());
}

engine::Routine BossBigMongrass::RaiseThorns() {
  co_await engine::WaitForSeconds(2);
  EventManager::DispatchEvent(QUAKE);
  // As many as there are spots; the rest stay down.
  if (gameObject()->activeInHierarchy())
    for (Thorns* t : thorns)
      if (!t->activeState() && !t->Activate()) break;
  co_await engine::WaitForSeconds(3);
  while (!Game::PlayState()) co_await engine::WaitForSeconds(1);
  if (gameObject()->activeInHierarchy())
    for (Thorns* t : thorns) t->Deactivate();
  ContinueWalk();
}

void BossBigMongrass::ContinueWalk() {
  if (!gameObject()->activeInHierarchy()) return;
  if (soundEarthquake) soundEarthquake->SetActive(false);
  if (particleSystem) particleSystem->setEmit(false);
  if (animator) animator->SetTrigger("Walk");
  if (animalWalking) animalWalking->continiueMoving();
}

void BossBigMongrass::OnEnable() {
  // Disabling kills the routine that would have resumed the walk, so a boss switched back on in a
  // running game resumes it here. awake_ keeps this from running before the setup is done.
  if (awake_ && Game::PlayState() && Game::Started) ContinueWalk();
}

// Traps already up are left as they are; the next StartAction lowers them.
void BossBigMongrass::OnDisable() { StopAllRoutines(); }
