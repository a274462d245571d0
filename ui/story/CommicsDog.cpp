/*
 * Plays the dog's reactions: each one shows its mark, if it has one, and goes through Fire, which
 * sets the picture and records the trigger and its start time. Update then works out the movement
 * each frame from those two values alone. While `defaultState` is true, a routine barks or flips
 * at random intervals. The calls ending in AndAfterDefaultState stop that routine, play one
 * reaction and go back to idling 3 s later.
 */
#include "ui/story/CommicsDog.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/UIImage.h"
#include "foundation/GameSounds.h"
#include "foundation/VolumeManager.h"
#include "ui/story/ComicArt.h"

namespace {
constexpr float kPi = 3.14159265f;
}

void CommicsDog::Awake() {
  rect_ = GetComponent<engine::RectTransform>();
  // The resting place is read once, so the node has to be positioned before this runs.
  if (rect_) home_ = rect_->anchoredPosition();
  DefaultState();
}

void CommicsDog::Fire(const char* trigger) {
  trigger_ = trigger;
  triggerTime_ = engine::Time::time();
  // "Flip" has no picture of its own and keeps the idle one.
  ComicArt::DogMood mood = ComicArt::DogMood::Idle;
  if (trigger_ == "Woof") mood = ComicArt::DogMood::Woof;
  if (trigger_ == "Happy") mood = ComicArt::DogMood::Happy;
  if (trigger_ == "Sad") mood = ComicArt::DogMood::Sad;
  if (trigger_ == "Dead") mood = ComicArt::DogMood::Dead;
  if (engine::UIImage* i = image.get()) i->sprite = ComicArt::Dog(mood);
  if (trigger_ == "Woof") {
    auto* bark = GetComponent<engine::AudioSource>();
    if (!bark) {
      GameSounds::Register();
      bark = gameObject()->AddComponent<engine::AudioSource>();
      bark->setClip(engine::SoundBank::Get("dog"));
      bark->setPlayOnAwake(false);
    }
    VolumeManager::InitLevelVolume(bark, VolumeManager::TypeVolume::SOUND);
    bark->Play();
  }
}

// The movements, in game time: a hop for the bark, a turn over for the flip, bouncing while
// happy, a slump while sad.
void CommicsDog::Update() {
  if (!rect_) return;
  const float t = static_cast<float>(engine::Time::time() - triggerTime_);
  glm::vec2 offset(0);
  float angle = 0;
  // Half a sine wave: 30 units up at 0.2 s and back to 0 at 0.4 s.
  if (trigger_ == "Woof" && t < 0.4f) offset.y = 30 * std::sin(t / 0.4f * kPi);
  if (trigger_ == "Flip" && t < 0.7f) {
    offset.y = 70 * std::sin(t / 0.7f * kPi);
    angle = 360 * t / 0.7f;
  }
  if (trigger_ == "Happy") offset.y = 24 * std::fabs(std::sin(t * 2 * kPi));
  if (trigger_ == "Sad") offset.y = -8 * std::min(t, 1.0f);
  if (trigger_ == "Dead") angle = 0;
  // Added to the fixed home position, not the current one, so the offsets can't add up over
  // frames.
  rect_->setAnchoredPosition(home_ + offset);
  transform().setLocalEulerAngles(glm::vec3(0, 0, angle));
}

void CommicsDog::Show(engine::GameObject* shown) {
  for (engine::GameObject* g : {woof.get(), happy.get(), sad.get()})
    if (g) g->SetActive(g == shown);
}

void CommicsDog::StopIdle() {
  if (idle_) StopRoutine(idle_);
  idle_ = {};
}

void CommicsDog::StopReturn() {
  if (return_) StopRoutine(return_);
  return_ = {};
}

void CommicsDog::DefaultState() {
  defaultState = true;
  StopIdle();
  // The old routine is stopped first, so repeated calls never leave two running. On an inactive
  // object only the flag is set.
  if (gameObject()->activeInHierarchy()) idle_ = StartRoutine(DefaultStatePlay(this));
}

engine::Routine CommicsDog::DefaultStatePlay(CommicsDog* self) {
  while (self->defaultState) {
    co_await engine::WaitForSeconds(engine::Random::Range(1.0f, 5.0f));
    // The flag may have been cleared during the wait.
    if (!self->defaultState) break;
    if (engine::Random::Value() >= 0.5f)
      self->Woof();
    else
      self->Flip();
  }
  self->idle_ = {};
}

void CommicsDog::ResetStates() { Show(nullptr); }

void CommicsDog::Woof() {
  ResetStates();
  Show(woof.get());
  Fire("Woof");
}

void CommicsDog::Flip() {
  ResetStates();
  Show(woof.get());
  Fire("Flip");
}

void CommicsDog::Happy() {
  ResetStates();
  Show(happy.get());
  Fire("Happy");
}

void CommicsDog::Sad() {
  ResetStates();
  Show(sad.get());
  Fire("Sad");
}

void CommicsDog::Dead() {
  ResetStates();
  Fire("Dead");
}

engine::Routine CommicsDog::BackToDefault(CommicsDog* self) {
  co_await engine::WaitForSeconds(3);
  self->return_ = {};
  self->DefaultState();
}

void CommicsDog::HappyAndAfterDefaultState() {
  StopIdle();
  // Cancels a return still pending from an earlier reaction: happy at 0 s and sad at 2 s means
  // idling again at 5 s, not 3 s.
  StopReturn();
  defaultState = false;
  Happy();
  return_ = StartRoutine(BackToDefault(this));
}

void CommicsDog::SadAndAfterDefaultState() {
  StopIdle();
  StopReturn();
  defaultState = false;
  Sad();
  return_ = StartRoutine(BackToDefault(this));
}

void CommicsDog::ResetStatesAndBlockDefault() {
  StopReturn();
  defaultState = false;
  StopIdle();
  ResetStates();
}
