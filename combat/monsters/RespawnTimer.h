#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine
class CloudGameObject;

// Where a dead monster will come back: a translucent ghost of its body under a label counting
// the seconds down ("05" ... "01"). The count stands still before play, after the level ends
// and while paused; when it runs out the monster is switched on again.
class RespawnTimer : public engine::Component {
 public:
  static constexpr const char* PATH = "GUI/RespawnTimer";

  engine::TextMesh* label = nullptr;
  CloudGameObject* bubble = nullptr;  // the label's panel, shown with it
  engine::Weak<engine::GameObject> respawnObject;
  engine::GameObject* bodyNormal = nullptr;
  engine::GameObject* bodyBig = nullptr;
  engine::GameObject* bodyBrown = nullptr;
  engine::GameObject* bodyWhite = nullptr;
  engine::GameObject* bodyRed = nullptr;
  engine::GameObject* bodyGray = nullptr;
  bool usedInGame = true;
  bool notRespawned = false;
  uint8_t numSecToResp = 5;
  std::optional<glm::vec3> pointReinc;

  bool enableState() const { return _enableState; }
  // Sets the count and the ghost body the monster's name calls for.
  void InitTimeToResp(uint8_t sec, const std::string& nameMonster);
  void startTimeToRespawn(engine::GameObject* respawnObj);
  void respawn();
  void updateInfo(int numSec);
  void setPointReinc(const glm::vec3& p) { pointReinc = p; }
  // The ghost shown for the name (null when none fits, which cannot happen with six bodies).
  engine::GameObject* Body(const std::string& nameMonster) const;

  void OnEnable() override;

  BM_CLONEABLE(RespawnTimer)

 private:
  engine::Routine countdown(int numSec);
  void ShowLabel(bool on);
  bool _enableState = false;
  engine::RoutineHandle countdown_;
};
