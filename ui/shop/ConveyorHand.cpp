/*
 * Drives the claw by a small timed move: MoveDown starts it, Update advances it and looks for a
 * box, and a catch turns it upwards, after which the prize screen opens. A negative t_ means no
 * move is running. ResetState must run before another draw, as grabbed blocks further catches.
 */
#include "ui/shop/ConveyorHand.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/VolumeManager.h"
#include "ui/shop/ConveyorScreen.h"
#include "ui/shop/PresentFromConveyorScreen.h"

void ConveyorHand::OnEnable() { ResetState(); }

void ConveyorHand::ResetState() {
  glm::vec3 p = transform().localPosition();
  p.y = upPoint;
  transform().setLocalPosition(p);
  t_ = -1;
  grabbed = false;
  down_ = false;
  openAfter_ = false;
}

void ConveyorHand::PlayMoveSound() {
  if (!audioSource) return;
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  audioSource->Play();
}

void ConveyorHand::MoveTo(float y, bool thenOpen) {
  PlayMoveSound();
  // Starting from the current height lets a catch halfway down reverse without a jump; the shorter
  // way up still takes the full 0.8 seconds.
  from_ = transform().localPosition().y;
  to_ = y;
  t_ = 0;
  openAfter_ = thenOpen;
}

void ConveyorHand::MoveDown() {
  down_ = true;
  MoveTo(downPoint, false);
}

void ConveyorHand::MoveUp() { MoveTo(upPoint, true); }

void ConveyorHand::OpenScreenGetPresent() {
  if (conveyorScreen) conveyorScreen->SelectThisPresent(nameSelectedPresent);
}

void ConveyorHand::TryGrab() {
  // down_ stays set after the descent, so a claw that met nothing waits at the bottom for a box to
  // ride under it.
  if (grabbed || !down_ || !conveyorScreen) return;
  const glm::vec3 me = transform().localPosition();
  for (PresentFromConveyorScreen* box : conveyorScreen->Presents()) {
    const glm::vec3 at = box->transform().localPosition();
    const float top = at.y + ConveyorScreen::kPresentSize / 2;
    if (me.y > top || std::abs(at.x - me.x) > gripHalfWidth) continue;
    grabbed = true;
    conveyorScreen->workState = false;
    conveyorScreen->StopSoundsStart();
    nameSelectedPresent = box->gameObject()->name();
    box->Stop();
    box->SetGiveState();
    box->transform().SetParent(pointContact, true);
    box->MoveTo(glm::vec2(0));
    conveyorScreen->StopAnimations();
    MoveUp();
    return;
  }
}

void ConveyorHand::Update() {
  if (t_ >= 0) {
    // Capping at 1 makes the move end exactly on its target.
    t_ = std::min(1.0f, t_ + engine::Time::unscaledDeltaTime() / kMoveSeconds);
    glm::vec3 p = transform().localPosition();
    p.y = from_ + (to_ - from_) * t_;
    transform().setLocalPosition(p);
    if (t_ >= 1) {
      t_ = -1;
      if (openAfter_) {
        openAfter_ = false;
        OpenScreenGetPresent();
        return;
      }
    }
  }
  TryGrab();
}
