#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "level/grid/IGameElement.h"

// The fuel can on its cell: taking it fills the tank.
class Energy : public IGameElement {
 public:
  BM_CLONEABLE(Energy)
  using IGameElement::destroy;

  void giveFuel();
  // Frees the can's cell only; hiding is the caller's.
  void destroy() override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
};
