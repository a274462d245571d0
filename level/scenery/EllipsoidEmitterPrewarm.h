#pragma once
#include "engine/core/Component.h"

// Starts its effect full: the emitter runs ahead by half its particles' longest life.
class EllipsoidEmitterPrewarm : public engine::Component {
 public:
  void Start() override;
};
