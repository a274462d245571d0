#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "level/grid/IGoingObjects.h"

namespace engine {
enum class RigidbodyConstraints : uint32_t;
class GameObject;
class BoxCollider;
class Collider;
class Rigidbody;
class Transform;
}  // namespace engine
namespace Turfers::Controllers {
class AudioController;
class FuelController;
class MoveControllerTurf;
}  // namespace Turfers::Controllers
class SpEffectGrassCut;
class Mud;
class ITurferPowerup;

// The player's mower: one per level scene, found by the rest of the game through its static
// accessors. It reacts to what it touches: grass is cut, obstacles cost fuel, sand slows it.
class Turfer : public engine::Component, public IGoingObjects {
 public:
  static constexpr const char* EVENT_CONTACT_MUD = "EVENT_CONTACT_MUD";
  static constexpr const char* I_AM_NOT_IN_MUD = "I_AM_NOT_IN_MUD";

  static Turfer* root() { return root_.get(); }

  static glm::vec3 GetPosition();
  static glm::quat GetRotation();
  static glm::vec3 GetVectorMoving();
  static glm::vec3 GetVelocity();
  static float GetVelocityTotal();
  static std::optional<Modules::Point> GetPointTQ();
  static engine::Transform* GetTransformTQ();
  static engine::Transform* GetParent();
  static float GetNumFuel();
  static uint8_t GetNumStars();
  static void AddEnergy(float num);
  static void ApplyPowerupFuel();
  static bool IamInMUD();
  static void AddLamp();
  // Brings the mower back: at the start point with its heading reset (correctPos), or where it
  // stands; unlocked, solid, and with a second of grace. Cancels a pending fall or mud revival.
  static void LivenUp(bool correctPos);
  static bool IsMillitary();
  static bool IsSport();
  static bool IsRacing();
  static bool IsGraffiti();
  static bool IsSuperHero();
  static bool FreezeTimeAvailable();

  // Damage with a fuel cost, absorbed by the respawn grace, the ability and the force fields.
  void crash(float energyDamage);
  // The one-hit (red) and the blue force field made for this mower are up.
  bool forceFieldEnabled() const;
  bool forceFieldBlueEnabled() const;
  void SetNormalModeMovingAfterSand();
  bool IamInMud() const { return mud_.get() != nullptr; }
  // The drop into a pit or water: slides to its centre, tilts, and comes back at the start 1 s
  // of game time later for a quarter of a tank.
  void fallIntoPit(engine::Collider& other, bool waterSpray);
  // Leaves the mud: solid again, unlocked.
  void MudDisable();
  bool IamInSand() const;
  bool invulnerability = false;  // the respawn grace
  void StartInvulnerability();
  // Between the drop into a pit (or water) and the revival.
  bool Falling() const { return falling_; }

  engine::Transform* GetTransform() override;
  bool IsFreeFunner() override { return true; }
  Modules::Point GetPoint() override;

  Turfers::Controllers::MoveControllerTurf* moveController() const { return moveController_; }
  Turfers::Controllers::FuelController* fuelController() const { return fuelController_; }
  Turfers::Controllers::AudioController* audioController() const { return audioController_; }
  // The child model that turns with the heading (a scene value).
  engine::Transform* bodyForRotate = nullptr;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;
  void OnCollisionEnter(const engine::Collision& c) override;
  void OnCollisionExit(const engine::Collision& c) override;

 private:
  void StartGame();
  void Ram(engine::GameObject& monster);
  void SlowModeOn();
  void Cost(float c);
  // What an unshielded touch of an obstacle does: its cost, its sound, then a camera shake.
  enum class ObstacleSound { Driftwood, Stone };
  void PayObstacle(ObstacleSound sound, bool slowDown = false);
  bool AbilityInvulnerable() const;
  engine::Routine CorrectPositionLater();
  engine::Routine Grace();
  void CancelRevivals();
  void IntoMud(engine::Collider& other);
  bool AbilityFreesFromMud() const;
  engine::Routine failed(float delayToDispatchFiled);
  engine::Routine DispatchContactMudAfterDelay(float delay, std::string vector);
  engine::Routine LivenupAfterDelay(float delay);

  static inline engine::Weak<Turfer> root_;

  SpEffectGrassCut* spEffectGrassCut_ = nullptr;
  SpEffectGrassCut* spEffectDriftwoodCut_ = nullptr;
  SpEffectGrassCut* spEffectSand_ = nullptr;
  Turfers::Controllers::AudioController* audioController_ = nullptr;
  Turfers::Controllers::MoveControllerTurf* moveController_ = nullptr;
  Turfers::Controllers::FuelController* fuelController_ = nullptr;
  engine::Rigidbody* rBody_ = nullptr;
  engine::BoxCollider* boxCollider_ = nullptr;
  bool defaultGravity_ = false;
  engine::RigidbodyConstraints rigidbodyConstraints_{};
  bool falling_ = false;
  engine::RoutineHandle correctPos_;
  engine::RoutineHandle grace_;
  // The pending end of a fall, of a mud hold, or of a mud release.
  engine::RoutineHandle failed_;
  engine::RoutineHandle mudRevival_;
  engine::Weak<Mud> mud_;
  // The power-up objects made when it wakes: the red and blue force fields, the shock wave.
  engine::Weak<engine::GameObject> forceField_, forceFieldBlue_, shockwavePowerup_;
  void CreatePowerups();
  static ITurferPowerup* PowerupOf(const engine::Weak<engine::GameObject>& object);
};
