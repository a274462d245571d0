/*
 * Sends cars from one end of a road to the other at random intervals. Awake works out the heading
 * and starts an endless routine, which on each round picks a prefab, takes an object from the pool
 * and sets it moving. Which list the prefab comes from can depend on the level type and the
 * player's mower.
 */
#include "level/scenery/Road.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "foundation/LevelManager.h"
#include "level/mower/Turfer.h"
#include "level/scenery/Car.h"

// From the origin, (10, 0, 0) gives 0 and (0, 0, -5) gives 90. The comparison is exact, so an end
// at (0, 0.01, 5) gives 0, not 270.
float Road::Yaw(const glm::vec3& from, const glm::vec3& to) {
  const glm::vec3 d = to - from;
  // Exactly one axis: the ends differ in that coordinate alone.
  const bool alongX = d.x != 0 && d.y == 0 && d.z == 0, alongZ = d.z != 0 && d.x == 0 && d.y == 0;
  if (alongX) return d.x > 0 ? 0.0f : 180.0f;
  if (alongZ) return d.z < 0 ? 90.0f : 270.0f;
  return 0;
}

void Road::Awake() {
  if (startPosition && finishPosition) vectorCar = Yaw(startPosition->position(), finishPosition->position());
  push();
}

// Each call starts another endless stream, so a second one would double the traffic.
void Road::push() { StartRoutine(Stream()); }

engine::Routine Road::Stream() {
  // The first wait may be as short as zero and differs from road to road, so roads loaded together
  // don't release cars in step.
  co_await engine::WaitForSeconds(engine::Random::Range(0.0f, minDelay));
  for (;;) {
    createCar();
    co_await engine::WaitForSeconds(engine::Random::Range(minDelay, maxDelay));
  }
}

const engine::Prefab* Road::SelectCar() {
  const std::vector<const engine::Prefab*>* list = &cars;
  if (LevelManager::CurrentType() == LevelManager::NORMAL_TYPE) {
    // Gives back the address of one of its arguments, so they must stay references to the member
    // lists; copies would be gone on return.
    auto sometimes = [](float chance, const std::vector<const engine::Prefab*>& special,
                        const std::vector<const engine::Prefab*>& usual) {
      return engine::Random::Value() <= chance ? &special : &usual;
    };
    // Turfer's IsRacing is the "Eco" family, which meets the sport cars; IsSport meets the racers.
    if (Turfer::IsMillitary() && !militaryCars.empty())
      list = sometimes(0.33f, militaryCars, cars);
    else if (Turfer::IsRacing() && !sportCars.empty())
      list = sometimes(0.5f, sportCars, cars);
    else if (Turfer::IsSport() && !racingCars.empty())
      list = sometimes(0.5f, racingCars, cars);
  }
  if (list->empty()) return nullptr;
  // The size is passed as the upper bound, so this relies on Range leaving that bound out for
  // integers.
  return (*list)[engine::Random::Range(0, static_cast<int>(list->size()))];
}

void Road::createCar() {
  // The usual list is required even when a special one is filled, as it is the fallback for every
  // choice.
  if (cars.empty()) {
    engine::Log::Error("Add car in 'cars' array ");
    return;
  }
  const engine::Prefab* made = SelectCar();
  engine::GameObject* g = made ? pool.createObject(*made) : nullptr;
  Car* car = g ? g->GetComponent<Car>() : nullptr;
  if (!car || !startPosition || !finishPosition) return;
  // With velocity 10 a tank goes at exactly 5, and other cars at 5 to 15.
  const float speed =
      g->name() == Car::TANK ? 0.5f * velocity : velocity + engine::Random::Range(-0.5f * velocity, 0.5f * velocity);
  car->setStartPos(startPosition->position(), speed, vectorCar);
  car->move(finishPosition->position());
}
