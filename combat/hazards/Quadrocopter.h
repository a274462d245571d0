#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "level/grid/IAnimalWalking.h"

class DestructibleStaticObj;

// A drone that crashes into the first mower or monster it touches: a monster takes its damage,
// and the drone breaks (the mower's own contact rule makes it pay).
class Quadrocopter : public engine::Component {
 public:
  DestructibleStaticObj* destructible = nullptr;
  int8_t damage = 1;

  void DestroyQuadrocopter();

  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  Quadrocopter() = default;
  Quadrocopter(const Quadrocopter& o) : engine::Component(o), damage(o.damage) {}
  BM_CLONEABLE(Quadrocopter)

 private:
  // After the contact's other side has heard of it: breaking switches the drone's trigger off.
  engine::Routine DestroyAfterContact();
  bool hit_ = false;
};

// Flies its object round its waypoints at a steady speed in game time, rotors spinning; stops
// for good when paused by its breaking, turns back when told.
class QuadrocopterFlight : public engine::Component, public IAnimalWalking {
 public:
  std::vector<glm::vec3> waypoints;
  float speed = 2;
  float rotorSpeed = 1440;  // degrees a second
  std::vector<engine::Transform*> rotors;

  void selectLastPointAndGo() override;
  void pause() override { paused_ = true; }

  void Update() override;

  QuadrocopterFlight() = default;
  QuadrocopterFlight(const QuadrocopterFlight& o)
      : engine::Component(o), waypoints(o.waypoints), speed(o.speed), rotorSpeed(o.rotorSpeed) {}
  BM_CLONEABLE(QuadrocopterFlight)

 private:
  size_t next_ = 0;
  int step_ = 1;
  bool paused_ = false;
};
