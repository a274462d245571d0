#pragma once
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "foundation/Point.h"

namespace engine {
class Animator;
class BoxCollider;
struct Prefab;
}  // namespace engine

// A thorn trap: a cluster of spikes that rises out of one cell, holds the kind "Thorns" there
// while raised, costs the mower a fifth of the tank when it drives in and sinks again. A trap
// that took its spot from the grid's thorn spots hands it back when it sinks; whatever kind the
// cell had before it rose comes back too.
class Thorns : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "GameElements/Rivals/AdditionalElements/Thorns";
  static constexpr float RISE_SECONDS = 0.3f;

  engine::Animator* animator = nullptr;
  engine::BoxCollider* boxCollider = nullptr;
  bool autoDeactivate = false;
  float delayToDectivate = -1;
  float energyDamage = 0.2f;

  bool activeState() const { return activeState_; }
  Modules::Point point() const;

  // On a random spot of the list; false, and the trap stays hidden, when no spot that is still
  // free or grass is left.
  bool Activate();
  void Activate(const glm::vec3& position);
  void ActivateToPos(const glm::vec3& position, float timeToDeactivate);
  void EnableCollider();  // the end of the rise
  // Lowers a raised trap; a trap that is not raised is left alone.
  void Deactivate();
  void Hide();  // the end of the sinking
  void DestroyObj(engine::GameObject& subject);

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // The registered template of a trap with its look.
  static const engine::Prefab& Template();

  Thorns() = default;
  Thorns(const Thorns& o) : engine::Component(o), energyDamage(o.energyDamage) {}
  BM_CLONEABLE(Thorns)

 private:
  void Rise(const glm::vec3& position, bool fromSpots);
  engine::Routine DeactivateLater();
  bool activeState_ = false;
  bool fromSpots_ = false;
  Modules::Point at_;
  std::string covered_;  // the cell's kind before the rise
};
