#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioSource;
}

// The two stored volume levels (sounds and music) and their use on audio sources. Nothing is
// cached: every reader sees a change at once.
class VolumeManager : public engine::Component {
 public:
  enum class TypeVolume { SOUND = 0, MUSIC = 1 };

  static constexpr const char* CHANGE_VOLUME_LEVEL_SOUND = "change_level_volume_sound";
  static constexpr const char* CHANGE_VOLUME_LEVEL = "change_level_volume_any";
  static constexpr const char* VOLUME_LEVEL_SOUND = "level_volume_sound";
  static constexpr const char* VOLUME_LEVEL_MUSIC = "level_volume_music";

  // Storage key of each level.
  static const std::map<TypeVolume, std::string>& types();

  // The stored level, or 1.0 for sounds and 0.8 for music when none (or none in 0..1) is stored.
  static float GetVolume(TypeVolume typeVolume);
  // Stores the level at once; music goes to the music player straight away, a sound change
  // dispatches "change_level_volume_sound"; both then dispatch "change_level_volume_any".
  static void SetVolume(TypeVolume typeVolume, float level);
  // Sets the source to the stored level; called just before a sound plays.
  static void InitLevelVolume(engine::AudioSource* audioSource, TypeVolume typeVolume);

  BM_CLONEABLE(VolumeManager)
};
