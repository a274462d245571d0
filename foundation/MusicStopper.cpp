/*
 * Small components that act on the shared MusicPlayer when they start or are destroyed, and a
 * label that keeps a single copy of itself.
 */
#include "foundation/MusicStopper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "foundation/MusicController.h"
#include "foundation/MusicPlayer.h"

void MusicStopper::Start() {
  MusicPlayer::StopCurrentMusic();
  engine::GameObject::Destroy(this);
}

void MusicDestroyDisabler::Awake() { controller_ = GetComponent<MusicController>(); }

void MusicDestroyDisabler::OnDestroy() {
  // Still on the object (alive, or destroyed in this same destroy and not yet freed)?
  bool present = false;
  // Only addresses are compared, since controller_ may point to a freed object; it is dereferenced
  // only after a match.
  for (auto& c : gameObject()->components()) present = present || c.get() == controller_;
  if (!controller_ || !present) return;
  MusicPlayer::Stop(controller_->currClip, controller_);
  // Must follow Stop: it cancels the fade just begun if this controller is the current one.
  MusicPlayer::DestroyController(controller_);
}

namespace {
engine::Weak<MusicLabel> g_label;
}

void MusicLabel::Awake() {
  if (g_label) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  g_label = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
}
