#pragma once
#include "engine/core/Component.h"

// A drone gun: while it is enabled the drone-gun command fires it.
class IGun : public engine::Component {
 public:
  virtual void Fire() {}
  void Activate();
  void Deactivate();

  void OnEnable() override;
  void OnDisable() override;

 private:
  void FireCommand() { Fire(); }
  bool listening_ = false;
};
