/*
 * Drops copies of a graffiti look at random intervals. The component waits for START_GAME, then
 * runs one endless routine that sleeps and calls Create, which gets the copy from the
 * exampleGraffiti function and snaps it to the grid.
 */
#include "level/scenery/GraffitiGenerator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"

void GraffitiGenerator::Awake() {
  EventManager::AddEventListener(GameEvents::START_GAME,
                                 Utils::Delegates::Callback(this, &GraffitiGenerator::StartGenerate));
}

// Matters when the generator goes before play has started; afterwards StartGenerate has already
// unsubscribed.
void GraffitiGenerator::OnDestroy() {
  EventManager::RemoveEventListener(GameEvents::START_GAME,
                                    Utils::Delegates::Callback(this, &GraffitiGenerator::StartGenerate));
}

void GraffitiGenerator::StartGenerate() {
  // Unsubscribing first keeps a second START_GAME from starting another Generate beside this one.
  EventManager::RemoveEventListener(GameEvents::START_GAME,
                                    Utils::Delegates::Callback(this, &GraffitiGenerator::StartGenerate));
  StartRoutine(Generate());
}

engine::Routine GraffitiGenerator::Generate() {
  co_await engine::EndOfFrame();
  for (;;) {
    const float wait =
        firstCreate ? engine::Random::Range(minDelay * 0.5f, minDelay * 2) : engine::Random::Range(minDelay, maxDelay);
    firstCreate = false;
    co_await engine::WaitForSeconds(wait);
    Create();
  }
}

void GraffitiGenerator::Create() {
  if (!exampleGraffiti) return;
  // The copy hangs under the generator's parent, not the generator, so it does not move or vanish
  // with it.
  engine::GameObject* copy = exampleGraffiti(transform().parent());
  if (!copy) return;
  // The centre of the cell under the generator (halves to the even neighbour), at the copy's height.
  const glm::vec3 at = transform().position();
  // A generator at x 2.5 and z 3.5 puts the copy at x 2 and z 4.
  copy->transform().setPosition(glm::vec3(std::nearbyint(at.x), copy->transform().position().y, std::nearbyint(at.z)));
}
