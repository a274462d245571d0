#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

// A drone's speech bubble: shown half a second of game time after Show, with one of its sounds,
// and hidden 2 s later; while shown it tilts by 3 degrees for every unit the drone stands nearer
// the camera than z = 5. The component stays on the drone's holder, so its timed calls run while
// the bubble is hidden.
class CloudDrone : public engine::Component {
 public:
  engine::GameObject* bubble = nullptr;  // what shows and hides
  engine::Transform* parent = nullptr;   // what it hangs from
  engine::Transform* rectTransform = nullptr;
  std::vector<std::shared_ptr<engine::AudioClip>> audios;
  engine::AudioSource* audioSource = nullptr;

  // The bubble's tilt about its z for the drone's world z.
  static float Tilt(float z) { return (z - 5) / -10 * 30; }

  // A bubble with "!" over the drone.
  static CloudDrone* Create(engine::Transform* drone);

  void Show();
  void ShowNow();
  void Hide();

  void OnEnable() override;
  void LateUpdate() override;
};
