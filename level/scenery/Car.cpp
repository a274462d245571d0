/*
 * Drives one car along its road by tween. After setStartPos, move starts the tween towards the end
 * point, and its completion calls destroyCar, which returns the car to the pool. A speed change
 * stops the tween and calls move again for the same end.
 */
#include "level/scenery/Car.h"

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "foundation/KelvoTween.h"
#include "foundation/ObjectsPool.h"
#include "foundation/TimedCall.h"
#include "level/scenery/SceneryAudio.h"

void Car::Awake() {
  audioSource = SceneryAudio::AddSource(*gameObject());
  tween = KelvoTween::Of(gameObject());
}

void Car::setStartPos(const glm::vec3& start, float speed, float vector) {
  transform().setPosition(glm::vec3(start.x, transform().position().y, start.z));
  from = transform().position();
  velocity = speed;
  transform().setEulerAngles(glm::vec3(0, vector, 0));
}

void Car::move(const glm::vec3& end) {
  where = end;
  tween->MoveTo(KelvoTween::Hash("speed", velocity, "x", where.x, "z", where.z),
                KelvoTween::CompleteAnimation(this, &Car::destroyCar));
  // The horn sounds after half the travel time from the start: 20 units at speed 4 give 2.5
  // seconds. A speed of 0 is kept out of the division.
  if (engine::Random::Range(0, 100) <= shanceHornPercent && velocity > 0)
    StartRoutine(TimedCall(0.5 * glm::distance(from, where) / velocity, Utils::Delegates::Callback(this, &Car::horn)));
}

void Car::changeVelocity(float speed) {
  tween->Stop();
  velocity = speed;
  move(where);
}

void Car::horn() { SceneryAudio::PlayOneOf(audioSource, klaxons); }

void Car::destroyCar() {
  const glm::vec3 p = transform().position();
  // Ended more than 0.5 short of the goal on the ground plane, the car drives on instead of
  // leaving.
  if (glm::distance(glm::vec2(p.x, p.z), glm::vec2(where.x, where.z)) > 0.5f) {
    changeVelocity(velocity);
    return;
  }
  tween->Stop();
  transform().setPosition(from);
  if (auto* pooled = GetComponent<ObjectAddedInPool>())
    pooled->destroy();
  else
    gameObject()->SetActive(false);
}

void Car::OnTriggerEnter(engine::Collider& other) {
  if (!other.gameObject()->CompareTag(TAG)) return;
  Car* ahead = other.gameObject()->GetComponentInParent<Car>();
  // Only the faster car reacts, taking over the speed of the other.
  if (ahead && ahead != this && velocity > ahead->velocity) changeVelocity(ahead->velocity);
}
