/*
 * Moves a pooled gift box along the belt and into the claw, on unscaled time, so a changed time
 * scale does not affect it. Move starts the ride, SetGiveState ends it for a held box, and Distr
 * returns the box to the pool.
 */
#include "ui/shop/PresentFromConveyorScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/ObjectsPool.h"

void PresentFromConveyorScreen::ResetState() {
  if (parent && transform().parent() != parent) transform().SetParent(parent, false);
  transform().setLocalScale(glm::vec3(1));
  transform().setLocalEulerAngles(glm::vec3(0));
  given = false;
  // Any negative value means that no glide is running; 0 to 1 is its progress.
  moveT_ = -1;
}

void PresentFromConveyorScreen::Move() {
  ResetState();
  velocity = kSpeed;
  life_ = kLife;
}

void PresentFromConveyorScreen::SetGiveState() {
  given = true;
  // With no time left to count down, Update can no longer send the held box back to the pool.
  life_ = 0;
}

void PresentFromConveyorScreen::SetPosition(glm::vec2 p) { transform().setLocalPosition(glm::vec3(p, 0)); }

void PresentFromConveyorScreen::MoveTo(glm::vec2 p) {
  from_ = glm::vec2(transform().localPosition());
  to_ = p;
  moveT_ = 0;
}

void PresentFromConveyorScreen::Distr() {
  given = false;
  velocity = 0;
  ObjectsPool().removeObject(gameObject());
}

void PresentFromConveyorScreen::OnEnable() { ResetState(); }

void PresentFromConveyorScreen::OnDisable() {
  // A box leaves the screen only back to its pool, however it was hidden.
  given = false;
  velocity = 0;
}

void PresentFromConveyorScreen::Update() {
  const float dt = engine::Time::unscaledDeltaTime();
  // Runs before the `given` check, because a held box must still glide to its place.
  if (moveT_ >= 0) {
    moveT_ = std::min(1.0f, moveT_ + dt / kGrabMove);
    SetPosition(from_ + (to_ - from_) * moveT_);
    if (moveT_ >= 1) moveT_ = -1;
  }
  if (given) return;
  if (velocity != 0) {
    glm::vec3 p = transform().localPosition();
    // At -4 units a second and 130 canvas units each, the box covers 520 to the left every second.
    p.x += velocity * kUnit * dt;
    transform().setLocalPosition(p);
  }
  if (life_ > 0) {
    life_ -= dt;
    if (life_ <= 0) Distr();
  }
}
