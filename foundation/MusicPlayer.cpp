/*
 * Static calls reach the one surviving player, which drives its source from coroutines. Play
 * records the request, cancels what runs and starts PlaySequence; while the source still sounds,
 * that hands over to FadeOut, which starts PlaySequence afresh once the source is silent. After
 * the fade-in the sequence polls for the end of the track and calls the controller's
 * completeTrack. Play, Stop, StopCurrentMusic and DestroyController cancel the running routines
 * first, so that two of them never write the volume together.
 */
#include "foundation/MusicPlayer.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "foundation/MusicController.h"
#include "foundation/VolumeManager.h"

engine::Weak<MusicPlayer> MusicPlayer::instance_;

MusicPlayer* MusicPlayer::instance() { return instance_.get(); }

namespace {
constexpr const char* kNoPlayer = "Add Music Player On Scene!!!";
// Tolerance for ten float steps that do not sum exactly: without it a fade could take an eleventh
// step or end on a faint residue.
constexpr float kEpsilon = 1e-4f;
}  // namespace

void MusicPlayer::Awake() {
  if (instance_) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  instance_ = this;
  engine::GameObject::DontDestroyOnLoad(gameObject());
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
  if (!audioSource) audioSource = gameObject()->AddComponent<engine::AudioSource>();
  audioSource->setPlayOnAwake(false);
}

void MusicPlayer::StopSequences() { StopAllRoutines(); }

void MusicPlayer::Play(MusicController* controller, std::shared_ptr<engine::AudioClip> clip) {
  MusicPlayer* p = instance();
  if (!p) {
    engine::Log::Error(kNoPlayer);
    return;
  }
  const bool playing = p->audioSource->isPlaying();
  // The weak handle is tested beside the raw pointer because an address alone could belong to a
  // new controller built where a destroyed one stood.
  if (controller && controller->singletone && playing && controller == p->currentRaw_ && p->currentMusicController &&
      clip == p->currentAudioClip)
    return;  // the same music goes on uninterrupted
  // Temporary music leaves the current controller and clip recorded and notes only the position:
  // interrupted at 42 s, the old track later resumes at 42 s.
  if (controller && controller->isTempMusic) {
    p->savedCurrentTime = playing ? p->audioSource->time() : 0.0f;
  } else {
    p->currentMusicController = controller;
    p->currentRaw_ = controller;
    p->currentAudioClip = clip;
  }
  p->StopSequences();
  p->StartRoutine(p->PlaySequence(std::move(clip), controller, 0.0f));
}

void MusicPlayer::Stop(std::shared_ptr<engine::AudioClip>, MusicController*) {
  MusicPlayer* p = instance();
  if (!p) {
    engine::Log::Error(kNoPlayer);
    return;
  }
  // The end watch goes too, or it would take the faded track for a finished one and start
  // the next track of a looping playlist.
  p->StopSequences();
  p->StartRoutine(p->FadeOut(false, nullptr, nullptr));
}

void MusicPlayer::StopCurrentMusic() {
  MusicPlayer* p = instance();
  if (!p || !p->currentMusicController || !p->currentAudioClip || !p->audioSource->isPlaying()) return;
  p->StopSequences();
  p->StartRoutine(p->FadeOut(false, nullptr, nullptr));
  // The fade just started uses none of these fields, so they can be cleared while it runs.
  p->currentMusicController = nullptr;
  p->currentRaw_ = nullptr;
  p->currentAudioClip = nullptr;
}

void MusicPlayer::DestroyController(MusicController* controller) {
  MusicPlayer* p = instance();
  // The raw pointer is compared because the weak handle may already be empty while the controller
  // is being destroyed. There is no fade here.
  if (!p || !controller || controller != p->currentRaw_) return;
  p->StopSequences();
  p->audioSource->Stop();
  p->currentMusicController = nullptr;
  p->currentRaw_ = nullptr;
}

void MusicPlayer::SetVolumeLevel(float level) {
  if (MusicPlayer* p = instance()) p->audioSource->setVolume(Audible(level));
}

float MusicPlayer::Audible(float level) { return ducked_ ? 0.0f : level; }

bool MusicPlayer::Ducked() { return ducked_; }

void MusicPlayer::SetDucked(bool ducked) {
  if (ducked_ == ducked) return;
  ducked_ = ducked;
  MusicPlayer* p = instance();
  if (!p || !p->audioSource) return;
  // Lifting the duck restores the full level at once; a fade-in still running writes its own level
  // at its next step.
  if (ducked)
    p->audioSource->setVolume(0.0f);
  else if (p->audioSource->isPlaying())
    p->audioSource->setVolume(std::clamp(VolumeManager::GetVolume(VolumeManager::TypeVolume::MUSIC), 0.0f, 1.0f));
}

bool MusicPlayer::isPlaying() {
  MusicPlayer* p = instance();
  return p && p->audioSource && p->audioSource->isPlaying();
}

engine::Routine MusicPlayer::PlaySequence(std::shared_ptr<engine::AudioClip> clip,
                                          engine::Weak<MusicController> controller, float startPosition) {
  engine::AudioSource* source = audioSource;
  // This routine ends here, leaving FadeOut alone to drive the source and to start the clip later.
  if (source->isPlaying()) {
    StartRoutine(FadeOut(true, clip, controller));
    co_return;
  }
  source->setClip(clip);
  source->setTime(startPosition);
  source->setLoop(false);
  const float target = std::clamp(VolumeManager::GetVolume(VolumeManager::TypeVolume::MUSIC), 0.0f, 1.0f);
  source->setVolume(0.0f);
  // A target of 0.8 rises by 0.08 every 0.05 s. A target of 0 skips the loop.
  const float step = target / 10.0f;
  source->Play();
  // The fade counts on its own: a duck keeps the source silent meanwhile.
  float level = 0.0f;
  while (level < target - kEpsilon) {
    level += step;
    source->setVolume(Audible(level));
    co_await engine::WaitRealSeconds(wait0_05sec);
  }
  source->setVolume(Audible(target));
  if (!clip) co_return;
  // Sleeps through most of the track before polling: a 60 s clip sleeps 59.5 s from the start, or
  // 39.5 s when resumed at 20 s. The lower bound covers clips shorter than the fade.
  co_await engine::WaitRealSeconds(std::max(0.0, clip->lengthSeconds() - 0.5 - startPosition));
  while (source->isPlaying()) {
    co_await engine::WaitRealSeconds(waitSec);
  }
  if (MusicController* c = controller.get()) {
    // Copied before the call, so the later test does not depend on what completeTrack does to the
    // controller.
    const bool temporary = c->isTempMusic;
    c->completeTrack();
    if (temporary) StartRoutine(PlaySequence(currentAudioClip, currentMusicController, savedCurrentTime));
  }
}

engine::Routine MusicPlayer::FadeOut(bool hasNext, std::shared_ptr<engine::AudioClip> nextClip,
                                     engine::Weak<MusicController> nextController) {
  engine::AudioSource* source = audioSource;
  // Based on the volume now, so a fade from any level takes about ten steps. When ducked the
  // volume is 0 and the source stops on the first pass.
  const float step = source->volume() / 10.0f;
  for (;;) {
    if (!source->isPlaying()) {
      if (hasNext) StartRoutine(PlaySequence(nextClip, nextController, 0.0f));
      co_return;
    }
    float v = std::max(0.0f, source->volume() - step);
    if (v <= kEpsilon) v = 0.0f;
    source->setVolume(v);
    if (v <= 0.0f) source->Stop();
    co_await engine::WaitRealSeconds(wait0_05sec);
  }
}
