/*
 * Keeps a dead monster's place and brings it back. startTimeToRespawn switches the monster off and
 * the marker on, countdown ticks the label down, and respawn swaps the two again. The flag
 * _enableState is true from the start of the wait until the return, and Rival::dead reads it.
 * InitTimeToResp has to come first, since it sets the seconds and picks the ghost. Once the stars
 * are completed, no count starts and the monster stays off.
 */
#include "combat/monsters/RespawnTimer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/widgets/TextMesh.h"
#include "foundation/NumbersToString.h"
#include "level/flow/Game.h"
#include "level/grid/GrassController.h"
#include "level/hud/CloudGameObject.h"

namespace {
bool Has(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }
}  // namespace

// A marker outside play runs its own count for the monster it was given.
void RespawnTimer::OnEnable() {
  if (usedInGame || !respawnObject || IsRunning(countdown_)) return;
  _enableState = true;
  countdown_ = StartRoutine(countdown(numSecToResp));
}

engine::GameObject* RespawnTimer::Body(const std::string& n) const {
  // The first match wins and part of a name is enough, so "GrassMonsterBig" with a suffix still
  // gives bodyBig.
  if (Has(n, "GrassMonsterBig") || Has(n, "GrassMosterBoxerBig") || Has(n, "GrassMosterSpittleBoss")) return bodyBig;
  if (Has(n, "Robot") || Has(n, "Terminator")) return bodyGray;
  if (Has(n, "CookiesMan")) return bodyBrown;
  if (Has(n, "MarshmallowMan")) return bodyWhite;
  if (Has(n, "Devil")) return bodyRed;
  return bodyNormal;
}

void RespawnTimer::InitTimeToResp(uint8_t sec, const std::string& nameMonster) {
  numSecToResp = sec;
  // All ghosts go off first, so a second call with another name cannot leave two showing.
  for (engine::GameObject* b : {bodyNormal, bodyBig, bodyBrown, bodyWhite, bodyRed, bodyGray})
    if (b) b->SetActive(false);
  if (engine::GameObject* b = Body(nameMonster)) b->SetActive(true);
}

void RespawnTimer::ShowLabel(bool on) {
  if (bubble)
    on ? bubble->Enable() : bubble->Disable();
  else if (label)
    label->gameObject()->SetActive(on);
}

void RespawnTimer::startTimeToRespawn(engine::GameObject* respawnObj) {
  if (!respawnObj) return;
  respawnObj->SetActive(false);
  _enableState = true;
  respawnObject = respawnObj;
  // The monster moves before its position is read, so the marker stands over the point of return,
  // at the marker's own height.
  if (pointReinc) respawnObj->transform().setPosition(*pointReinc);
  const glm::vec3 at = respawnObj->transform().position();
  transform().setPosition(glm::vec3(at.x, transform().position().y, at.z));
  gameObject()->SetActive(true);
  // Outside play, switching the marker on may already have started a count through OnEnable; it is
  // stopped so that just one runs.
  StopAllRoutines();
  if (GameControllers::GrassController::StarsCompleted()) {
    ShowLabel(false);
    return;
  }
  ShowLabel(true);
  updateInfo(numSecToResp);
  countdown_ = StartRoutine(countdown(numSecToResp));
}

engine::Routine RespawnTimer::countdown(int numSec) {
  for (;;) {
    // From 5 the label shows 5, 4, 3, 2, 1; at 0 the monster returns without a zero being shown.
    if (numSec <= 0 || !gameObject()) {
      respawn();
      co_return;
    }
    if (!Game::PlayState() && usedInGame) {
      co_await engine::WaitForSeconds(1);
    } else if (engine::Time::timeScale() > 0) {
      updateInfo(numSec);
      co_await engine::WaitForSeconds(1);
      --numSec;
    } else {
      co_await engine::WaitForSeconds(0.1);
    }
  }
}

void RespawnTimer::updateInfo(int numSec) {
  if (label) label->setText(Utils::NumbersToString::Min2Symbols(numSec));
}

void RespawnTimer::respawn() {
  if (GameControllers::GrassController::StarsCompleted()) {
    ShowLabel(false);
    return;
  }
  engine::GameObject* monster = respawnObject.get();
  // With notRespawned set, _enableState stays true, so the monster goes on counting as dead.
  if (!monster || notRespawned) return;
  // Cleared before the monster is switched on: Rival::OnEnable switches off a monster that still
  // counts as dead.
  _enableState = false;
  gameObject()->SetActive(false);
  monster->SetActive(true);
}
