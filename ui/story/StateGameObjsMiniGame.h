#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

class CommicsDog;
class MongrassScene;

// Passes the scenario's cues on to the dog and the monster.
class StateGameObjsMiniGame : public engine::Component {
 public:
  BM_CLONEABLE(StateGameObjsMiniGame)
  engine::Weak<CommicsDog> dog;
  engine::Weak<MongrassScene> mongrass;

  void DogWoof();
  void DogReset();
  void DogDefaultState();
  void DogHappy();
  void DogSad();
  void StopAnimMongrass();
  void PlaynimMongrass();
};
