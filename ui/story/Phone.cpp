/*
 * Runs a phone call from ring to answer. Start waits one second, then incommingCall turns on the
 * shake, the incoming screen and the looping ring. The first accept stops the ring and swaps the
 * phone for the comic, while declining loads the game-over scene. When the comic reports that it
 * is complete, the phone comes back, and a further accept can load the game scene. Awake makes the
 * audio source that the later methods reach through a weak reference, checked at each use.
 */
#include "ui/story/Phone.h"

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/LevelManager.h"
#include "foundation/PreloaderGame.h"
#include "foundation/ScenesList.h"
#include "foundation/VolumeManager.h"
#include "ui/story/Commics.h"

void Phone::Awake() {
  showScreenDisabled();
  if (Commics* c = commics.get()) c->addEventComplete({this, &Phone::showGUIPhone});
  auto* a = gameObject()->AddComponent<engine::AudioSource>();
  a->setClip(engine::SoundBank::Get(RING));
  a->setLoop(true);
  a->setPlayOnAwake(false);
  audioSource_ = a;
}

void Phone::Start() { StartRoutine(Later(this)); }

engine::Routine Phone::Later(Phone* self) {
  co_await engine::WaitForSeconds(1);
  self->incommingCall();
}

// The shake: a quick wobble of the phone while it rings.
void Phone::Update() {
  // Zeroed on every idle frame, so the phone stands upright again when an accept ends the shake in
  // mid-swing.
  if (!shaking_) {
    transform().setLocalEulerAngles(glm::vec3(0));
    return;
  }
  shakeTime_ += engine::Time::unscaledDeltaTime();
  // Each 1.2 s cycle has 0.5 s of swinging, up to 6 degrees either way, and 0.7 s of rest. At a
  // shakeTime_ of 2.6 the remainder is 0.2 and the phone swings; at 3.2 it is 0.8 and the angle is
  // 0.
  const double burst = std::fmod(shakeTime_, 1.2);
  const float angle = burst < 0.5 ? static_cast<float>(6 * std::sin(shakeTime_ * 60)) : 0.0f;
  transform().setLocalEulerAngles(glm::vec3(0, 0, angle));
}

bool Phone::ringing() const {
  const engine::AudioSource* a = audioSource_.get();
  return a && a->isPlaying();
}

void Phone::incommingCall() {
  shaking_ = true;
  showScreenIncommingCall();
  showGUIPhone();
  if (engine::AudioSource* a = audioSource_.get()) {
    VolumeManager::InitLevelVolume(a, VolumeManager::TypeVolume::SOUND);
    a->Play();
  }
}

void Phone::pressButtonAccept() {
  if (engine::AudioSource* a = audioSource_.get()) a->Stop();
  if (autoloadingLevelAfterAnswer && !levelOpening_) {
    levelOpening_ = true;
    StartRoutine(OpenLevelLater(this));
  }
  // The first accept answers the call; a later one goes on to the game, if acceptFinalStep is set.
  if (!phoneAccepted) {
    showScreenCallAccept();
    phoneAccepted = true;
    showCommics();
    shaking_ = false;
    hideGUIPhone();
  } else if (acceptFinalStep) {
    pushGame();
  }
}

engine::Routine Phone::OpenLevelLater(Phone* self) {
  // Waits in real time, so a changed time scale does not alter the delay.
  co_await engine::WaitRealSeconds(self->delayToLoadLevel);
  LevelManager::OpenLevel(self->numLevel, LevelManager::NORMAL_TYPE, true);
}

void Phone::pressButtonDecline() {
  if (engine::AudioSource* a = audioSource_.get()) a->Stop();
  PreloaderGame::ShowAndLoadScene(ScenesList::SCENE_GAME_OVER);
}

void Phone::Screen(engine::GameObject* shown) {
  // A null argument matches none of the live screens, so it hides them all.
  for (engine::GameObject* g : {screenDisabled.get(), screenIncomingCall.get(), screenCallAccept.get()})
    if (g) g->SetActive(g == shown);
}

void Phone::showScreenDisabled() { Screen(screenDisabled.get()); }
void Phone::showScreenIncommingCall() { Screen(screenIncomingCall.get()); }
void Phone::showScreenCallAccept() { Screen(screenCallAccept.get()); }

void Phone::showGUIPhone() {
  if (engine::GameObject* g = guiPhone.get()) g->SetActive(true);
}
void Phone::hideGUIPhone() {
  if (engine::GameObject* g = guiPhone.get()) g->SetActive(false);
}

void Phone::showCommics() {
  if (Commics* c = commics.get()) c->gameObject()->SetActive(true);
}

void Phone::pushGame() { PreloaderGame::ShowAndLoadScene(ScenesList::GAME_SCENE); }
