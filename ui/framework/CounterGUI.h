#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Text;
}  // namespace engine

// A countdown label: 03, 02, 01 a second each in real time, with its opening and closing sounds.
// While the game is paused it holds its number.
class CounterGUI : public engine::Component {
 public:
  BM_CLONEABLE(CounterGUI)

  bool StartOnEnable = true;
  bool HideAfterComplete = true;
  engine::AudioSource* audioSource = nullptr;
  std::shared_ptr<engine::AudioClip> audioStart;
  std::shared_ptr<engine::AudioClip> audioDisable;
  std::vector<engine::GameObject*> visualParts;
  engine::Text* label = nullptr;
  unsigned int numSeconds = 3;

  void StartCounter();
  void DisableCounter();
  void SetShowedState(bool activate);
  void PlayAudio(const std::shared_ptr<engine::AudioClip>& clip);
  void PlayAudioStart() { PlayAudio(audioStart); }
  void PlayAudioDisable() { PlayAudio(audioDisable); }

  void OnEnable() override;

 private:
  engine::Routine Count();
  engine::Routine HideAfterSound(double seconds);
};
