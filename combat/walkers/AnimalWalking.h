#pragma once
#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "foundation/Delegates.h"
#include "foundation/WaitForSecondsRealtime.h"
#include "level/grid/IAnimalWalking.h"

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
}  // namespace engine
class AnimalAnimator;
class GoingUtil;

// Walks a creature from waypoint to waypoint over the lawn, in order and round again, each leg
// by its motion layer (a glide, or rigid-body steering when walkWithRigibody). Walkers in play
// start on "startGame" and stop hopping at "gameOver"; one outside play starts when enabled.
// Monsters, the bush and the cat take over how the next waypoint is chosen.
class AnimalWalking : public engine::Component, public IAnimalWalking {
 public:
  std::vector<glm::vec3> pointsWalk;  // visited in index order, cyclically
  float velocityWalk = 1;
  bool accessRotating = true;
  std::vector<std::shared_ptr<engine::AudioClip>> voice;
  float minDelayVoice = 5;
  float maxDelayVoice = 20;
  engine::AudioSource* audioSource = nullptr;
  AnimalAnimator* animalAnimator = nullptr;
  bool usedInGame = true;
  bool walkWithRigibody = false;
  engine::Rigidbody* rBody = nullptr;
  bool randomVectorAlways = false;
  GoingUtil* goingUtil = nullptr;
  Utils::Delegates::Callback ListenerReachedPoint;
  bool started = false;
  int curPointWalk = -1;
  glm::vec3 goingPos{0};
  bool isBackStep = false;
  // Set by a creature that runs off: no more legs, and its voice ends.
  bool going = false;

  bool paused() const { return _paused; }

  virtual void Init() {}
  virtual void startAnimal();
  virtual void goToLastPoint();
  virtual void selectNextPointAndGo();
  virtual void GoToCurrentPoint();
  void selectLastPointAndGo() override;
  // Monster walkers hand every arrival of a rigid-body leg back to their own choice.
  virtual bool monsterWalker() const { return false; }

  void walk(bool isBackStep);
  void goGOGO();
  void stopAnimal();
  void pause() override { _paused = true; }
  void continiueMoving();
  float getVelocity() const { return velocityWalk; }
  float GetVelocity() const { return velocityWalk; }
  glm::vec3 GetVectorMoving() const;
  glm::vec3 getNextPointPos() const;
  glm::vec3 getLastPointPos() const;
  void AddReachedPoinListener(Utils::Delegates::Callback callback);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  AnimalWalking() = default;
  AnimalWalking(const AnimalWalking& o)
      : engine::Component(o),
        pointsWalk(o.pointsWalk),
        velocityWalk(o.velocityWalk),
        accessRotating(o.accessRotating),
        voice(o.voice),
        minDelayVoice(o.minDelayVoice),
        maxDelayVoice(o.maxDelayVoice),
        usedInGame(o.usedInGame),
        walkWithRigibody(o.walkWithRigibody) {}
  BM_CLONEABLE(AnimalWalking)

 protected:
  // The base's own choice of the next waypoint (forward or back), which the bush delays.
  void ChoosePoint(bool backward);
  void startVoice();
  void stopOwnRoutines();
  // Legs may start again after a stall (a cycle of choices that found nothing to walk).
  void Unstall() { choicesWithoutLeg_ = 0; }

 private:
  engine::Routine Correction(bool backStep);
  engine::Routine Voice();
  void GlideArrived() { selectNextPointAndGo(); }
  void OnStartGame() { startAnimal(); }
  bool Stalled();

  bool _paused = false;
  WaitForSecondsRealtime waitCorret{0.1};
  engine::RoutineHandle voice_;
  engine::RoutineHandle correction_;
  size_t choicesWithoutLeg_ = 0;
  bool listening_ = false;
};
