#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "level/grid/IGameElement.h"

namespace engine {
class AudioClip;
class AudioSource;
class BoxCollider;
class GameObject;
}  // namespace engine
class CloudGameObject;
class LaserGun;

// A floor switch of kind "Switch": the mower, a monster or a box on it turns its lasers off
// for timeToEnable seconds of game time, counted down in the bubbles over the emitters.
class LaserSwitch : public IGameElement {
 public:
  std::vector<LaserGun*> lasers;
  uint8_t timeToEnable = 10;
  engine::GameObject* enableGO = nullptr;
  engine::GameObject* disableGO = nullptr;
  engine::AudioSource* audioSource = nullptr;
  std::shared_ptr<engine::AudioClip> audioClipEnable, audioClipDisable;
  engine::BoxCollider* boxCollider = nullptr;
  std::vector<CloudGameObject*> countiersGUI;
  bool enableState = true;
  // The emitters' cells from the layout; their emitters join `lasers` (each with a bubble over
  // it) when the switch wakes, after the whole layout exists.
  std::vector<Modules::Point> laserCells;

  void Initialize();
  void Enable();
  void Disable();

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  BM_CLONEABLE(LaserSwitch)

 private:
  void Play(const std::shared_ptr<engine::AudioClip>& clip);
  void ShowCount(int n);
  engine::Routine InitializeLater();
  engine::Routine StartCounterToEnable();
};
