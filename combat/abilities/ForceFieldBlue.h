#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "level/mower/ITurferPowerup.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
class MeshRenderer;
class TextMesh;
}  // namespace engine

namespace Powerups {

// The blue force field: on "ACTIVATE_FORCE_FIELD_BLUE" a blue shell round the mower for 10 real
// seconds (a pause holds the count), its seconds over it. Meanwhile hits cost the mower nothing
// and every monster that touches the shell takes 100. Its rim widens over its first 39 frames.
class ForceFieldBlue : public engine::Component, public ITurferPowerup {
 public:
  static constexpr const char* ACTIVATE = "ACTIVATE_FORCE_FIELD_BLUE";
  static constexpr const char* TEMPLATE = "Powerups/ForceFieldBlue";
  static constexpr const char* FRESNEL = "_FresnelWidth";
  static constexpr float RADIUS = 1.2f;
  static constexpr int SECONDS = 10;

  engine::TextMesh* labelTime = nullptr;
  engine::GameObject* bodyField = nullptr;
  engine::GameObject* explosion = nullptr;
  engine::Collider* filedCollider = nullptr;
  engine::MeshRenderer* meshRender = nullptr;
  int8_t damageForRival = 100;
  bool startDestroyed = false;
  bool activeState = false;
  int timeToDestroy = 0;
  float frenselWidth = 0;
  float stepFrenselWidth = 0.035f;
  static constexpr float frenselWidthMatCont = 1.35f;
  bool animateActivation = true;
  engine::AudioSource* audioSource = nullptr;

  void Init() override;
  bool activeSelf() const override { return activeState; }
  void ActivateForceField();
  void DestroyForceField() override;

  void Update() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;

  ForceFieldBlue() = default;
  ForceFieldBlue(const ForceFieldBlue& o) : engine::Component(o), damageForRival(o.damageForRival) {}
  BM_CLONEABLE(ForceFieldBlue)

 private:
  void SetRim(float width);
  engine::Routine LaunchTimerLifeField();
  engine::Routine Fade();
  bool inited_ = false;
};

}  // namespace Powerups
