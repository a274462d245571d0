#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/ObjectsPool.h"
#include "level/grid/IGameElement.h"
#include "level/pickups/CoinsGenerator.h"

// A coin lying on a lawn cell; the mower takes it by driving over it. Kept in the object pool.
class Coin : public IGameElement {
 public:
  BM_CLONEABLE(Coin)
  using IGameElement::destroy;

  engine::Weak<CoinsGenerator> coinsGenerator;
  ObjectAddedInPool* pool = nullptr;

  void initialize(CoinsGenerator* generator);
  // Takes the cell it stands on.
  void busyCell();
  // Frees the cell and goes back to the pool.
  void destroy() override;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

  Coin() = default;
  Coin(const Coin& o) : IGameElement(o), coinsGenerator(o.coinsGenerator) {}  // the pool marker is found again
};
