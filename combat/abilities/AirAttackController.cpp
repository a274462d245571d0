/*
 * Lays a level's air strikes over the lawn and sets them off in one attack. Init passes the
 * ability to the live controller, so it has to come after the Awake that sets the static instance.
 * InitController either destroys the object, when the ability has no air attack, or listens for
 * the command and builds hidden strikes into bullets. The first command ends the listening and
 * starts Queue, which shows the strikes in list order.
 */
#include "combat/abilities/AirAttackController.h"

#include <algorithm>

#include "combat/abilities/AirStrikeLooks.h"
#include "combat/weapons/ArsenalLook.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "foundation/GameSounds.h"
#include "foundation/LevelManager.h"
#include "foundation/VolumeManager.h"
#include "level/grid/LevelDataController.h"
#include "level/input/ControlManager.h"

namespace {
using Controls::ControlManager;
constexpr auto kCommand = ControlManager::CommandType::useAdditionalOpportunityTurfer;
}  // namespace

void AirAttackController::Awake() {
  instance_ = this;
  GameSounds::Register();
  audioSource_ = gameObject()->AddComponent<engine::AudioSource>();
  audioSource_->setPlayOnAwake(false);
}

// ActivateAirAttack calls this directly as well as the engine; listening_ makes a second call do
// nothing, so the listener is removed once for each time it was added.
void AirAttackController::OnDisable() {
  if (!listening_) return;
  ControlManager::RemoveListener(kCommand, {this, &AirAttackController::ActivateAirAttack});
  listening_ = false;
}

void AirAttackController::OnDestroy() {
  // The pointer is cleared only while it still names this object, so a newer controller that took
  // the place in its own Awake stays reachable.
  if (instance_.get() == this) instance_.reset();
}

void AirAttackController::Init(TypeAdditionalSettings kind) {
  if (AirAttackController* c = instance()) c->InitController(kind);
}

AirAttackController::TypeAirattack AirAttackController::TypeOf(TypeAdditionalSettings kind) {
  switch (kind) {
    case TypeAdditionalSettings::airAttackRocket: return TypeAirattack::rocket;
    case TypeAdditionalSettings::airAttackLightingBlue: return TypeAirattack::lightingBlue;
    case TypeAdditionalSettings::airAttackLightingRed: return TypeAirattack::lightingRed;
    case TypeAdditionalSettings::airAttackMeteor: return TypeAirattack::meteor;
    default: return TypeAirattack::none;
  }
}

int AirAttackController::NumStrikes(const std::string& set, int level) {
  if (set == LevelManager::NORMAL_TYPE) {
    // Thresholds run from the highest down, so the first match wins: Normal 30 fails 58, 47 and
    // 33, passes 27 and gets 5 strikes.
    if (level >= 58) return 11;
    if (level >= 47) return 9;
    if (level >= 33) return 7;
    if (level >= 27) return 5;
    if (level >= 14) return 3;
    if (level >= 9) return 2;
    return 1;
  }
  if (set == LevelManager::TERMINATOR_TYPE && level == 1) return 3;
  return 9;
}

// Any other ability: the level has no air attack.
void AirAttackController::InitController(TypeAdditionalSettings kind) {
  typeAirAttack = TypeOf(kind);
  if (typeAirAttack == TypeAirattack::none) {
    engine::GameObject::Destroy(gameObject());
    return;
  }
  ControlManager::AddListener(kCommand, {this, &AirAttackController::ActivateAirAttack});
  listening_ = true;
  InitBullets();
}

// Like rooks that do not attack each other: each strike takes a column band and a row band
// no other strike has.
void AirAttackController::InitBullets() {
  const int n = NumStrikes(LevelManager::CurrentType(), LevelManager::CurrentLevel());
  const float left = static_cast<float>(LevelDataController::LeftBorder());
  const float right = static_cast<float>(LevelDataController::RightBorder());
  const float down = static_cast<float>(LevelDataController::DownPointBorder());
  const float top = static_cast<float>(LevelDataController::TopPointBorder());
  // The lawn is cut into n equal bands each way and a strike goes to a band's centre: with n = 5
  // and borders 0 and 10, w is 2 and the columns are 1, 3, 5, 7 and 9.
  const float w = (right - left) / static_cast<float>(n), h = (top - down) / static_cast<float>(n);
  std::vector<float> columns, rows;
  for (int i = 0; i < n; ++i) {
    columns.push_back(left + w * (static_cast<float>(i) + 0.5f));
    rows.push_back(down + h * (static_cast<float>(i) + 0.5f));
  }
  for (int i = 0; i < n; ++i) {
    engine::GameObject* strike = AirStrikeLooks::Build(typeAirAttack, &transform());
    strike->SetActive(false);
    // Column and row are drawn separately, which scatters the order of the strikes as well as
    // their places. The draw has to stay below size(), as it is used as an index.
    const size_t c = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(columns.size())));
    const size_t r = static_cast<size_t>(engine::Random::Range(0, static_cast<int>(rows.size())));
    strike->transform().setPosition(glm::vec3(columns[c], strike->transform().position().y, rows[r]));
    // A used band leaves its list, so no later strike can draw it; both lists shrink together and
    // run out with the last strike.
    columns.erase(columns.begin() + static_cast<std::ptrdiff_t>(c));
    rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(r));
    bullets.push_back(strike);
  }
}

void AirAttackController::ActivateAirAttack() {
  // Ends the listening before anything starts, so a second press cannot run another Queue over the
  // same strikes.
  OnDisable();
  if (typeAirAttack == TypeAirattack::rocket) Play("airSupport");
  StartRoutine(Queue());
}

engine::Routine AirAttackController::Queue() {
  if (typeAirAttack == TypeAirattack::rocket) co_await engine::WaitRealSeconds(ROCKET_DELAY);
  for (const auto& weak : bullets) {
    if (engine::GameObject* strike = weak.get()) strike->SetActive(true);
    // The wait follows the last strike too: three lightning strikes show at 0, 0.25 and 0.5 s, and
    // their sound plays at 0.75 s. An entry whose strike is gone still takes its turn.
    co_await engine::WaitForSeconds(BETWEEN);
  }
  if (typeAirAttack == TypeAirattack::lightingBlue || typeAirAttack == TypeAirattack::lightingRed) Play("lightning");
}

void AirAttackController::Play(const char* clip) { ArsenalLook::PlayOnce(audioSource_, clip); }
