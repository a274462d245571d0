/*
 * Picks straight runs across the cell grid and hands their ends to the base walker. getRandomPoint
 * draws a direction and extends the run while cells are open, falling back on
 * searchFreeNeighborPoint when the first cell is closed. They share randomVector, the current
 * direction, which goToLastPoint flips and then keeps for the next run.
 */
#include "combat/monsters/CrazyRivalWalking.h"

#include <cmath>

#include "combat/monsters/Rival.h"
#include "combat/walkers/AnimalAnimator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "level/flow/Game.h"
#include "level/grid/LevelDataController.h"

namespace {

// Truncates, so it suits only whole-number vectors: a component of 0.5 would become no step at
// all.
Modules::Point Step(const glm::vec3& v) { return Modules::Point(static_cast<int>(v.x), static_cast<int>(v.z)); }

bool Open(const Modules::Point& p) { return LevelDataController::AccessToMovePoint(p, false); }

}  // namespace

void CrazyRivalWalking::startAnimal() {
  stopOwnRoutines();
  Unstall();
  started = true;
  if (animalAnimator) animalAnimator->startAnimate();
  selectNextPointAndGo();
  startVoice();
}

void CrazyRivalWalking::goToLastPoint() {
  randomVector *= -1.0f;
  selectNextPointAndGo(false);
}

// Back after a respawn: onto a cell centre first, then a fresh run.
void CrazyRivalWalking::OnEnable() {
  Unstall();
  if (!started || !(Game::PlayState() || !usedInGame)) return;
  const glm::vec3 p = transform().position();
  transform().setPosition(glm::vec3(std::nearbyint(p.x), p.y, std::nearbyint(p.z)));
  startAnimal();
}

void CrazyRivalWalking::selectNextPointAndGo(bool changeVector) {
  if (!gameObject() || !gameObject()->activeInHierarchy()) return;
  const std::optional<Modules::Point> to = getRandomPoint(changeVector);
  if (!to) {
    goingPos = transform().position();
    // Takes off as much as NumHealth reports, so a boxed-in monster dies instead of standing
    // still.
    if (auto* rival = GetComponent<Rival>()) rival->Damage(rival->NumHealth(), false);
    return;
  }
  goingPos = glm::vec3(static_cast<float>(to->x), 0, static_cast<float>(to->z));
  walk(false);
}

Modules::Point CrazyRivalWalking::getPoint() const { return Modules::Point::GetPoint(transform().position()); }

std::optional<Modules::Point> CrazyRivalWalking::searchFreeNeighborPoint(const Modules::Point& p) {
  // Left, forward, right, back.
  for (const glm::vec3& v : {vectors[2], vectors[0], vectors[3], vectors[1]}) {
    const Modules::Point n = p + Step(v);
    if (Open(n)) {
      // The way found becomes the current direction, so the caller extends the run along it.
      randomVector = v;
      return n;
    }
  }
  randomVector = glm::vec3(0);
  return std::nullopt;
}

std::optional<Modules::Point> CrazyRivalWalking::getRandomPoint(bool changeVector) {
  if (changeVector) randomVector = vectors[static_cast<size_t>(engine::Random::Range(0, 4))];
  const Modules::Point p = getPoint();
  Modules::Point last = p + Step(randomVector);
  if (!Open(last)) {
    const std::optional<Modules::Point> free = searchFreeNeighborPoint(p);
    if (!free) return std::nullopt;
    last = *free;
  }
  // Draws 1 to 6 further cells, so a run is at most 7 long. From (4,2) heading +x with a count of
  // 3, the first cell is (5,2) and the end (8,2), or (6,2) when (7,2) is closed.
  const int count = engine::Random::Range(1, 7);
  for (int i = 0; i < count; ++i) {
    const Modules::Point next = last + Step(randomVector);
    if (!Open(next)) break;
    last = next;
  }
  return last;
}
