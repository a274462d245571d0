/*
 * Counts numSeconds down on a label, then hides the visual parts at once and the object itself
 * when the closing sound has played. Starting may activate the object, in which case OnEnable can
 * do the start instead. The count uses numSeconds up, so it needs a new value before another run.
 */
#include "ui/framework/CounterGUI.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/widgets/Text.h"
#include "foundation/NumbersToString.h"
#include "foundation/VolumeManager.h"

void CounterGUI::OnEnable() {
  if (StartOnEnable) StartCounter();
}

void CounterGUI::StartCounter() {
  if (!gameObject()->activeSelf()) {
    gameObject()->SetActive(true);
    // Going on would play the opening sound and start the count a second time.
    if (StartOnEnable && isActiveAndEnabled()) return;  // its enable started it
  }
  if (!isActiveAndEnabled()) return;
  PlayAudioStart();
  SetShowedState(true);
  // Two counts at once would both take from numSeconds, two a second. This also drops a pending
  // HideAfterSound, which would hide the new count.
  StopAllRoutines();
  StartRoutine(Count());
}

engine::Routine CounterGUI::Count() {
  while (numSeconds > 0) {
    if (label) label->setText(Utils::NumbersToString::Min2Symbols(numSeconds));
    co_await engine::WaitRealSeconds(1.0);
    // Paused: the number holds and the count waits on, a second at a time.
    if (engine::Time::timeScale() > 0) --numSeconds;
  }
  DisableCounter();
}

void CounterGUI::DisableCounter() {
  SetShowedState(false);
  // With no sound to wait for, the object goes at once.
  if (!audioSource || !audioDisable) {
    gameObject()->SetActive(false);
    return;
  }
  PlayAudioDisable();
  StartRoutine(HideAfterSound(audioDisable->lengthSeconds()));
}

engine::Routine CounterGUI::HideAfterSound(double seconds) {
  co_await engine::WaitRealSeconds(seconds);
  gameObject()->SetActive(false);
}

void CounterGUI::SetShowedState(bool activate) {
  for (engine::GameObject* g : visualParts)
    if (g) g->SetActive(activate);
}

void CounterGUI::PlayAudio(const std::shared_ptr<engine::AudioClip>& clip) {
  if (!audioSource || !clip) return;
  audioSource->setClip(clip);
  VolumeManager::InitLevelVolume(audioSource, VolumeManager::TypeVolume::SOUND);
  audioSource->Play();
}
