/*
 * Gives the train its two ends and speed at Awake, then repeats a random wait and a pass.
 */
#include "level/scenery/IronRoad.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "level/flow/Game.h"
#include "level/scenery/Train.h"

void IronRoad::Awake() {
  if (train && startPosition && finishPosition)
    train->init(startPosition->position(), finishPosition->position(), velocity);
}

void IronRoad::Start() { push(); }

void IronRoad::push() { StartRoutine(Trains()); }

engine::Routine IronRoad::Trains() {
  for (;;) {
    co_await engine::WaitForSeconds(engine::Random::Range(minDelay, maxDelay));
    // Play is checked after the wait, so an interruption that ends before the wait does makes no
    // difference.
    if (!Game::PlayState()) co_return;
    if (train) train->move();
  }
}
