/*
 * Keeps one integer per controller id in the current storage. Until init supplies a live
 * controller, saving is skipped and reading gives -1.
 */
#include "foundation/MusicTrackReminder.h"

#include "engine/core/Log.h"
#include "engine/storage/Storage.h"
#include "foundation/MusicController.h"

void MusicTrackReminder::init(MusicController* _musicController) {
  musicController = _musicController;
  if (!_musicController) engine::Log::Error("Use only with MusicController component");
}

std::string MusicTrackReminder::Key() const {
  return musicController ? musicController->idMusicController + INDEX_TRACK : std::string();
}

void MusicTrackReminder::SaveCurrentIndex(int index) {
  if (musicController) engine::Storage::Current().SetInt(Key(), index);
}

// Track 0 is a valid index, so absence has to read as -1 rather than 0.
int MusicTrackReminder::indexTrack() const {
  return musicController ? engine::Storage::Current().GetInt(Key(), -1) : -1;
}
