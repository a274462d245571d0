/*
 * Plays a list of tracks one at a time through MusicPlayer. Start, a later enabling or the
 * start-game event leads to startMusic, which picks the track; playMusic then saves its index and
 * loads the clip in a routine that hands it to the player. completeTrack moves on to the next
 * track when looping. Controllers marked singletone are kept by id across scenes.
 */
#include "foundation/MusicController.h"

#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "foundation/EventManager.h"
#include "foundation/GameEvents.h"
#include "foundation/GameSounds.h"
#include "foundation/MusicPlayer.h"
#include "foundation/MusicTrackReminder.h"

std::map<std::string, engine::Weak<MusicController>>& MusicController::SingltonesControllers() {
  static std::map<std::string, engine::Weak<MusicController>> controllers;
  return controllers;
}

void MusicController::Awake() {
  if (singletone) {
    auto& all = SingltonesControllers();
    // An entry whose controller is gone reads as empty, so a new controller can take over the id.
    if (auto it = all.find(idMusicController); it != all.end() && it->second) {
      engine::GameObject::Destroy(gameObject());
      return;
    }
    engine::GameObject::DontDestroyOnLoad(gameObject());
    all[idMusicController] = this;
  }
  musicTrackReminder = GetComponent<MusicTrackReminder>();
  if (musicTrackReminder) musicTrackReminder->init(this);
}

void MusicController::NameFromObject() {
  if (idMusicController == "NoId") idMusicController = gameObject()->name();
}

void MusicController::Start() {
  NameFromObject();
  if (typeStart == TypeStartMusic::awake) startMusic();
}

void MusicController::OnEnable() {
  if (!gameObject()->alive()) return;
  // The first enabling only sets the flag, so a controller of type onEnable starts its music from
  // the second enabling on.
  if (!firstEnable) {
    firstEnable = true;
    return;
  }
  NameFromObject();
  if (typeStart == TypeStartMusic::onEnable) startMusic();
}

void MusicController::startMusic() {
  if (audioClips.empty()) return;
  // Only when nothing is playing does the saved index decide: with four tracks, a saved 1 starts
  // track 2 and a saved 3 wraps to 0.
  if (musicTrackReminder && !MusicPlayer::isPlaying()) {
    currentTrack = musicTrackReminder->indexTrack() + 1;
    if (currentTrack >= static_cast<int>(audioClips.size())) currentTrack = 0;
  }
  playMusic();
}

void MusicController::playMusic() {
  if (audioClips.empty()) return;
  // The index can be set before the list or for a longer one, so it is checked before use.
  if (currentTrack < 0 || currentTrack >= static_cast<int>(audioClips.size())) currentTrack = 0;
  if (musicTrackReminder) musicTrackReminder->SaveCurrentIndex(currentTrack);
  GameSounds::Register();
  // Without this, an earlier load could finish later and replace the track just chosen.
  if (loading_) StopRoutine(loading_);
  loading_ = StartRoutine(LoadAndPlay("Music/" + audioClips[static_cast<size_t>(currentTrack)]));
}

// The path is taken by value because the routine outlives the caller's temporary string.
engine::Routine MusicController::LoadAndPlay(std::string path) {
  auto request = engine::SoundBank::GetAsync(path);
  while (!request->isDone()) co_await engine::NextFrame();
  loading_ = {};
  currClip = request->clip();
  MusicPlayer::Play(this, currClip);
}

void MusicController::completeTrack() {
  if (!loop || audioClips.empty()) return;
  // After the last track comes the first, so a list of one repeats itself.
  currentTrack = currentTrack + 1 >= static_cast<int>(audioClips.size()) ? 0 : currentTrack + 1;
  playMusic();
}

void MusicController::addListenerStartGame() {
  EventManager* bus = EventManager::instance();
  // Registers once per bus, however often it is called; a new bus gets its own listener.
  if (!bus || hookedBus_.get() == bus) return;
  hookedBus_ = bus;
  EventManager::AddEventListener(GameEvents::START_GAME, EventManager::Listener(this, &MusicController::startMusic));
}

std::string MusicController::nameSong() const {
  // The names may be fewer than the clips; a track without one gives an empty text.
  if (currentTrack < 0 || currentTrack >= static_cast<int>(artistsAndName.size())) return {};
  return artistsAndName[static_cast<size_t>(currentTrack)];
}

// Takes the index of the track before the wanted one: with three tracks, 1 selects 2 and 2 selects
// 0. Playback does not change until the next start.
void MusicController::setNextIndexTrack(int index) {
  currentTrack = index + 1 >= static_cast<int>(audioClips.size()) ? 0 : index + 1;
}
