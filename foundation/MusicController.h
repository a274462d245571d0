#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
}
class EventManager;
class MusicTrackReminder;

// A playlist of music resources ("Music/" + name) handed to the music player track by track.
class MusicController : public engine::Component {
 public:
  enum class TypeStartMusic { awake = 0, startGame = 1, onEnable = 2 };

  TypeStartMusic typeStart = TypeStartMusic::awake;
  std::vector<std::string> audioClips;
  std::vector<std::string> artistsAndName;
  bool loop = false;
  int currentTrack = 0;
  std::string idMusicController = "NoId";
  MusicTrackReminder* musicTrackReminder = nullptr;
  bool isTempMusic = false;
  bool singletone = false;
  bool firstEnable = false;
  std::shared_ptr<engine::AudioClip> currClip;

  // The surviving singleton controller of each id, for the whole run.
  static std::map<std::string, engine::Weak<MusicController>>& SingltonesControllers();

  void startMusic();
  void playMusic();
  void completeTrack();
  // Hooks startMusic to "startGame" on the scene's bus, once per scene: the level calls this
  // before every start, a continue included, and the music must start once.
  void addListenerStartGame();
  const std::string& getId() const { return idMusicController; }
  // The current track's display name; empty when there is none.
  std::string nameSong() const;
  bool emptyNames() const { return artistsAndName.empty(); }
  void setNextIndexTrack(int index);

  void Awake() override;
  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine LoadAndPlay(std::string path);
  void NameFromObject();
  engine::RoutineHandle loading_;
  engine::Weak<EventManager> hookedBus_;
};
