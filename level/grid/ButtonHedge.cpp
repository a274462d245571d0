/*
 * Turns trigger contacts on the button into lowering and raising its hedges. Arrivals that count
 * go into colliders, and the first one while active is false lowers the hedges. Without a timer
 * they rise once that list empties, noticed either on an exit or in FixedUpdate. With a timer the
 * exits just shorten the list, and the countdown routine decides at its end whether to raise the
 * hedges or go round again.
 */
#include "level/grid/ButtonHedge.h"

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/Animator.h"
#include "foundation/GameElementsList.h"
#include "foundation/VolumeManager.h"
#include "level/grid/Hedge.h"
#include "level/hud/CloudGameObject.h"

namespace Hedges {

namespace {

bool Counts(const engine::GameObject& g) {
  return g.tag() == GameElementsList::TURFER || g.tag() == GameElementsList::RIVAL || g.name().starts_with("Box");
}

// A collider whose object was destroyed, hidden or disabled counts as gone, as no exit event can
// be relied on for it.
bool Gone(const engine::Weak<engine::Collider>& w) {
  engine::Collider* c = w.get();
  return !c || !c->enabled() || !c->gameObject() || !c->gameObject()->activeInHierarchy();
}

std::shared_ptr<engine::AudioClip> Clip(const char* name) {
  return engine::SoundBank::Has(name) ? engine::SoundBank::Get(name) : nullptr;
}

}  // namespace

void ButtonHedge::Awake() {
  if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
  if (animator) animator->setEnabled(true);
  audioClipHide = Clip(audioStoneSlideHide);
  audioClipShow = Clip(audioStoneSlideShow);
  audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->setPlayOnAwake(false);
}

size_t ButtonHedge::Occupied() {
  colliders.erase(std::remove_if(colliders.begin(), colliders.end(), Gone), colliders.end());
  return colliders.size();
}

// Without a timer nothing else would notice a crate broken or a monster killed on the button.
void ButtonHedge::FixedUpdate() {
  // An empty list is left alone here, so hedges lowered by a direct HideHedges call with nothing
  // on the button stay down.
  if (active && !withTimer && !colliders.empty() && Occupied() == 0) ShowHedges();
}

void ButtonHedge::OnTriggerEnter(engine::Collider& other) {
  if (!Counts(*other.gameObject())) return;
  if (!active) HideHedges();
  // A collider is listed once however often it enters, so that a single exit is enough to remove
  // it.
  for (const auto& w : colliders)
    if (w.get() == &other) return;
  colliders.emplace_back(&other);
}

void ButtonHedge::OnTriggerExit(engine::Collider& other) {
  auto it = std::find_if(colliders.begin(), colliders.end(), [&](const auto& w) { return w.get() == &other; });
  if (it == colliders.end()) return;
  colliders.erase(it);
  if (Occupied() == 0 && !withTimer && active) ShowHedges();
}

void ButtonHedge::Lower() {
  active = true;
  if (animator) animator->SetTrigger("Hide");
  for (Hedge* h : hedges)
    if (h) h->Hide();
  Play(audioClipHide);
}

void ButtonHedge::HideHedges() {
  Lower();
  if (!withTimer) return;
  // A countdown already running is stopped first; otherwise two would write to the same bubbles
  // and both would raise the hedges.
  StopRoutine(counter_);
  counter_ = StartRoutine(StartCounterToEnable());
}

void ButtonHedge::ShowHedges() {
  if (animator) animator->SetTrigger("Show");
  for (Hedge* h : hedges)
    if (h) h->Show();
  Play(audioClipShow);
  if (withTimer)
    for (CloudGameObject* c : countiersGUI)
      if (c) c->Disable();
  active = false;
}

void ButtonHedge::Play(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!audioSource || !clip) return;
  audioSource->setClip(clip);
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  audioSource->Play();
}

void ButtonHedge::ShowCount(int sec) {
  for (CloudGameObject* c : countiersGUI)
    if (c) c->ShowText(std::to_string(sec));
}

// 5, 4, 3, 2, 1 a second apart; at 0 the hedges rise unless something still stands here, in
// which case they are lowered again and the count starts over.
engine::Routine ButtonHedge::StartCounterToEnable() {
  for (;;) {
    int sec = timeToEnable;
    for (CloudGameObject* c : countiersGUI)
      if (c) c->Enable();
    ShowCount(sec);
    for (;;) {
      // The test uses the value before the decrement: with timeToEnable 5 there are five
      // one-second waits, and the bubbles show 0 just before the loop ends.
      const int noted = sec--;
      if (noted == 0) break;
      co_await engine::WaitForSeconds(1);
      ShowCount(sec);
    }
    if (Occupied() == 0) break;
    Lower();
  }
  // The routine is finishing by itself, so its handle is dropped before a later press could try to
  // stop it.
  counter_ = {};
  ShowHedges();
}

}  // namespace Hedges
