/*
 * Runs a train along a straight line, hidden between trips. init stores the route and parks the
 * train at its start, so it must come before move. move shows it and starts the tween, whose
 * completion calls setStartPos to hide it there again for the next trip.
 */
#include "level/scenery/Train.h"

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "foundation/EventManager.h"
#include "foundation/KelvoTween.h"
#include "foundation/TimedCall.h"
#include "level/flow/CameraController.h"
#include "level/scenery/Road.h"
#include "level/scenery/SceneryAudio.h"

void Train::Awake() {
  audioSource = SceneryAudio::AddSource(*gameObject());
  tween = KelvoTween::Of(gameObject());
}

void Train::init(const glm::vec3& start, const glm::vec3& end, float speed) {
  from = start;
  where = end;
  velocity = speed;
  // The locomotive leads, as the cars face their road.
  transform().setEulerAngles(glm::vec3(0, Road::Yaw(start, end), 0));
  setStartPos();
}

void Train::setStartPos() {
  transform().setPosition(from);
  gameObject()->SetActive(false);
}

void Train::move() {
  gameObject()->SetActive(true);
  tween->MoveTo(KelvoTween::Hash("speed", velocity, "x", where.x, "z", where.z),
                KelvoTween::CompleteAnimation(this, &Train::setStartPos));
  // The horn sounds after a quarter of the travel time: 24 units at speed 6 give 1 second. The
  // check avoids dividing by zero.
  if (velocity > 0)
    StartRoutine(
        TimedCall(0.25 * glm::distance(from, where) / velocity, Utils::Delegates::Callback(this, &Train::horn)));
}

void Train::horn() {
  SceneryAudio::PlayOneOf(audioSource, hornAudios);
  EventManager::DispatchEvent(GameControllers::CameraController::SHAKE_HALF);
}
