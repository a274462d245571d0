#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class MusicController;

// Remembers across runs the last track its controller started, under the controller's id +
// "indexTrack" (for the id MenuMusic the key is MenuMusicindexTrack).
class MusicTrackReminder : public engine::Component {
 public:
  static constexpr const char* INDEX_TRACK = "indexTrack";

  engine::Weak<MusicController> musicController;

  void init(MusicController* _musicController);
  void SaveCurrentIndex(int index);
  // -1 when nothing is stored.
  int indexTrack() const;

 private:
  std::string Key() const;
};
