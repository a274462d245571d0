#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/TypeAdditionalSettings.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

// Calls down the air attack of the four air abilities: N strikes laid over the lawn at the
// level's start, one in each row band and column band, set off on the ability's command 0.25 s
// of game time apart (rockets after their call and 1.5 real seconds).
class AirAttackController : public engine::Component {
 public:
  enum class TypeAirattack { none = 0, rocket = 1, lightingBlue = 2, lightingRed = 3, meteor = 4 };
  static constexpr float BETWEEN = 0.25f;
  static constexpr float ROCKET_DELAY = 1.5f;

  std::vector<engine::Weak<engine::GameObject>> bullets;  // a spent strike removes itself
  TypeAirattack typeAirAttack = TypeAirattack::none;

  static void Init(TypeAdditionalSettings kind);
  static AirAttackController* instance() { return instance_.get(); }
  // Strikes for a level: 1 (Normal to 8) up to 11 (Normal 58 on), 3 for Terminator 1, else 9.
  static int NumStrikes(const std::string& set, int level);
  static TypeAirattack TypeOf(TypeAdditionalSettings kind);

  void InitController(TypeAdditionalSettings kind);
  void InitBullets();
  void ActivateAirAttack();

  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine Queue();
  void Play(const char* clip);
  static inline engine::Weak<AirAttackController> instance_;
  engine::AudioSource* audioSource_ = nullptr;
  bool listening_ = false;
};
