#pragma once
#include <memory>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

// The scenery's sounds: sources that wait to be played, at the stored sound volume.
namespace SceneryAudio {

// A source on the object that neither plays at once nor loops.
engine::AudioSource* AddSource(engine::GameObject& g);
// One of the clips, drawn at random, at the stored sound volume; nothing without clips.
void PlayOneOf(engine::AudioSource* source, const std::vector<std::shared_ptr<engine::AudioClip>>& clips);

}  // namespace SceneryAudio
