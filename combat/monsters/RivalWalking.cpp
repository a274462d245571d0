/*
 * Steers a monster one cell at a time toward the mower. selectNextPointAndGo reads the mower's
 * cell and its own, asks WaveAlgorithm for the next cell and sets goingPos before it calls walk.
 * Starting and re-enabling both lead to that search.
 */
#include "combat/monsters/RivalWalking.h"

#include "combat/monsters/Rival.h"
#include "combat/walkers/AnimalAnimator.h"
#include "combat/walkers/WaveAlgorithm.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "level/flow/Game.h"
#include "level/layout/LevelGenerator.h"
#include "level/mower/Turfer.h"

void RivalWalking::Start() {
  if (!waveAlgorithm) waveAlgorithm = gameObject()->AddComponent<WaveAlgorithm>();
}

void RivalWalking::startAnimal() {
  // Until this flag is set OnEnable does no more than Unstall, so being switched on early starts
  // no search.
  started = true;
  Unstall();
  if (animalAnimator) animalAnimator->startAnimate();
  selectNextPointAndGo();
  startVoice();
}

// Back after a respawn (or switched on in play): a fresh search from where it stands.
void RivalWalking::OnEnable() {
  Unstall();
  if (!started || !(Game::PlayState() || !usedInGame)) return;
  if (animalAnimator) animalAnimator->startAnimate();
  selectNextPointAndGo();
}

void RivalWalking::selectNextPointAndGo() {
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  const std::optional<Modules::Point> mower = Turfer::GetPointTQ();
  if (!mower) {
    // Nothing to chase: it waits until it is started or switched on again.
    if (!warnedNoMower_) engine::Log::Warning(name() + ": no mower to chase, so it waits");
    // Stays set, so repeated searches without a mower log a single warning.
    warnedNoMower_ = true;
    return;
  }
  // A search may come before Start has added the component.
  if (!waveAlgorithm) waveAlgorithm = gameObject()->AddComponent<WaveAlgorithm>();
  // The search counts cells from the level's origin: with origin (-5, -5), world cell (2, 3) is
  // searched as (7, 8), and a next cell (7, 7) is turned back into world (2, 2).
  const Modules::Point origin = LevelGenerator::GetPoint();
  const Modules::Point here = Modules::Point::GetPoint(transform().position());
  if (Cell* next = waveAlgorithm->search(here - origin, *mower - origin)) {
    goingPos = glm::vec3(static_cast<float>(next->i() + origin.x), 0, static_cast<float>(next->j() + origin.z));
    walk(false);
    return;
  }
  // No step was found: the goal becomes its own spot, and it takes damage equal to its whole
  // NumHealth.
  goingPos = transform().position();
  if (auto* rival = GetComponent<Rival>()) rival->Damage(rival->NumHealth(), false);
}
