/*
 * Keeps a beam cut off at whatever blocks it. Awake fixes the ray once; then OnEnable and each
 * fixed step cast it, choose one object as the contact, act on it if it is a mower or monster, and
 * stretch the line, halo and trigger box to it. Awake must come first, since the cast uses the
 * position, direction and reach stored there.
 */
#include "combat/hazards/Laser.h"

#include <cmath>

#include "combat/weapons/CombatHits.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineStrip.h"
#include "foundation/GameElementsList.h"
#include "foundation/Mathem.h"
#include "level/mower/Turfer.h"

namespace GEL = GameElementsList;

void Laser::Awake() {
  if (!lineRender) lineRender = GetComponent<engine::LineStrip>();
  if (!beamCollider) beamCollider = GetComponent<engine::BoxCollider>();
  if (!start) start = &transform();
  if (!startFinishPoint) startFinishPoint = start;
  position = start->position();
  direction = vectorX ? glm::vec3(-1, 0, 0) : glm::vec3(0, 0, 1);
  // An end point 6 units away gives a reach of 5. If start stands in for a missing end point, the
  // reach is -1 and no ray is cast.
  maxLength = Utils::Mathem::GetDistance(start->position(), startFinishPoint->position()) - 1;
  pointContact = startFinishPoint;
}

// Measures at once, so a beam switched back on does not show its old length until the next physics
// step.
void Laser::OnEnable() { UpdateLaserState(); }

void Laser::FixedUpdate() { UpdateLaserState(); }

void Laser::UpdateLaserState() {
  hits = maxLength > 0 ? engine::Physics::RaycastAll(position, direction, maxLength, false)
                       : std::vector<engine::RaycastHit>{};
  objectCollide = nullptr;
  minDist = 0;
  for (const engine::RaycastHit& h : hits) {
    engine::GameObject* g = h.gameObject();
    if (!g) continue;
    // Measured to the object's own position, not to where the ray struck; the beam is drawn to
    // that position too.
    const float d = Utils::Mathem::GetDistance(position, g->transform().position());
    if (!objectCollide || minDist == 0 || d < minDist) {
      objectCollide = g;
      minDist = d;
    }
  }
  if (!objectCollide) {
    pointContact = startFinishPoint;
    turnedBack_.reset();
  } else {
    pointContact = &objectCollide->transform();
    const std::string& tag = objectCollide->tag();
    if (tag == GEL::TURFER) {
      if (Turfer* mower = objectCollide->GetComponent<Turfer>()) mower->crash(energyDamage);
    }
    if (tag == GEL::RIVAL) {
      // Compared before the mark is updated, so a monster that stays is turned once, while another
      // taking its place is turned as well.
      if (turnedBack_.get() != objectCollide) CombatHits::TurnBack(*objectCollide);
      turnedBack_ = objectCollide;
    } else {
      turnedBack_.reset();
    }
  }
  UpdateLaserLength();
}

void Laser::UpdateLaserLength() {
  if (!pointContact) return;
  // Only the gap along the beam counts, so a contact standing off to one side does not lengthen
  // it. Toward +z the difference is negative, hence the fabs. Start x 10 and contact x 7.2 give
  // 2.8.
  dist = vectorX ? start->position().x - pointContact->position().x : start->position().z - pointContact->position().z;
  sizeLaser = std::fabs(dist);
  for (engine::LineStrip* line : {lineRender, glowRender}) {
    if (!line) continue;
    line->SetPositionCount(2);
    line->SetPosition(0, glm::vec3(0));
    line->SetPosition(1, glm::vec3(-sizeLaser, 0, 0));
  }
  if (beamCollider) {
    // The minimum keeps the box from collapsing when the contact is at the start. A length of 2.8
    // puts the centre at -1.4, so the box begins at the lens.
    beamCollider->size = glm::vec3(std::max(sizeLaser, 0.05f), 0.16f, 0.16f);
    beamCollider->center = glm::vec3(-beamCollider->size.x / 2, 0, 0);
  }
}
