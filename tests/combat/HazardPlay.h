#pragma once
// Hazards on small lawns of the real level scene, with stand-in monsters: a solid body tagged
// "Rival" that counts the times it is told to turn back and the damage it takes.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/EventManager.h"
#include "foundation/GameElementsList.h"
#include "level/grid/IRival.h"
#include "tests/level/LevelPlayFixture.h"

struct StubMonster : engine::Component, IRival {
  int back = 0;
  int hurt = 0;  // damage taken in all
  void goToLastPoint() override { ++back; }
  void Damage(int8_t damage, bool) override { hurt += damage; }
  bool isBoss() const override { return false; }
  BM_CLONEABLE(StubMonster)
};

class HazardPlay : public LevelPlayFixture {
 protected:
  // A monster standing on the cell, solid on a kinematic body like the walkers.
  static StubMonster* Monster(float x, float z, const char* name = "GrassMonster") {
    engine::GameObject* g = engine::GameObject::Create(name);
    g->setTag(GameElementsList::RIVAL);
    g->transform().setPosition(glm::vec3(x, 0, z));
    g->AddComponent<engine::Rigidbody>()->isKinematic = true;
    g->AddComponent<engine::BoxCollider>(glm::vec3(0.7f), glm::vec3(0, 0.35f, 0));
    return g->AddComponent<StubMonster>();
  }
  void Place(float x, float z) { Mower().transform().setPosition(glm::vec3(x, 0, z)); }
  // Starts play with a first command, then holds the tank where it is: only hazards take fuel.
  void StartPlay(Cmd first = Cmd::right) {
    Command(first);
    Frame();
    Fuel().stop();
  }
  template <class T>
  static T& The() {
    return *engine::GameObject::FindObjectsOfType<T>(true).front();
  }
  template <class T>
  static std::vector<T*> All() {
    return engine::GameObject::FindObjectsOfType<T>(true);
  }
  float Tank() { return Fuel().numFuel(); }
};
