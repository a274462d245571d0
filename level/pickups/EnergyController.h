#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "level/grid/IGameElement.h"

namespace engine {
class AudioClip;
class AudioSource;
class GameObject;
}  // namespace engine

namespace GameControllers {

// Puts the one fuel can on a random free cell when asked ("createEnergy") and takes it away
// again ("hideEnergy"). Idle on the first campaign levels.
class EnergyController : public engine::Component {
 public:
  BM_CLONEABLE(EnergyController)
  static constexpr const char* CREATE_ENERGY = "createEnergy";
  static constexpr const char* HIDE_ENERGY = "hideEnergy";

  engine::GameObject* energy = nullptr;  // a plain can is made when none is set
  std::shared_ptr<engine::AudioClip> soundCreateEnergy;
  engine::AudioSource* audioSource = nullptr;
  bool energyLive = false;
  bool listening = false;

  void createJerrycan();
  void hideJerrycan();

  void Awake() override;
  void OnDestroy() override;

  EnergyController() = default;
  EnergyController(const EnergyController& o) : engine::Component(o) {}  // a copy starts idle
};

}  // namespace GameControllers

namespace EnergyLook {
// The can's model, trigger and component on an empty object.
void BuildCan(engine::GameObject& can);
}  // namespace EnergyLook
