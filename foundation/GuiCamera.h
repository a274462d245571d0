#pragma once
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Camera;
}

// The persistent camera of the interface; canvases in camera space and the touch controls
// map screen points through it.
class GuiCamera : public engine::Component {
 public:
  static engine::Camera* instance() { return _instance.get(); }
  void Awake() override;

 private:
  static inline engine::Weak<engine::Camera> _instance;
  static inline engine::Weak<GuiCamera> owner_;
};
