#pragma once
#include "combat/abilities/ForceFieldShell.h"

namespace engine {
class MeshRenderer;
class TextMesh;
}  // namespace engine

namespace Powerups {

// The blue force field: on "ACTIVATE_FORCE_FIELD_BLUE" a blue shell round the mower for 10 real
// seconds (a pause holds the count), its seconds over it. Meanwhile hits cost the mower nothing
// and every monster that touches the shell takes 100. Its rim widens over its first 39 frames.
class ForceFieldBlue : public ForceFieldShell {
 public:
  static constexpr const char* ACTIVATE = "ACTIVATE_FORCE_FIELD_BLUE";
  static constexpr const char* TEMPLATE = "Powerups/ForceFieldBlue";
  static constexpr const char* FRESNEL = "_FresnelWidth";
  static constexpr float RADIUS = 1.2f;
  static constexpr int SECONDS = 10;

  engine::TextMesh* labelTime = nullptr;
  engine::MeshRenderer* meshRender = nullptr;
  int timeToDestroy = 0;
  float frenselWidth = 0;
  float stepFrenselWidth = 0.035f;
  static constexpr float frenselWidthMatCont = 1.35f;
  bool animateActivation = true;

  void Init() override;
  void ActivateForceField();
  void DestroyForceField() override;

  void Update() override;
  void OnDestroy() override;

  ForceFieldBlue() : ForceFieldShell(100, false) {}
  ForceFieldBlue(const ForceFieldBlue& o) : ForceFieldShell(o) {}
  BM_CLONEABLE(ForceFieldBlue)

 private:
  void SetRim(float width);
  engine::Routine LaunchTimerLifeField();
  bool inited_ = false;
};

}  // namespace Powerups
