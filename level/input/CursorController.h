#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "foundation/WaitForSecondsRealtime.h"

// Hides the mouse pointer while the player does not use it: hidden from the start, shown by a
// sideways move, hidden again after three seconds of stillness (real time, so pause too).
// One kept across scene loads.
class CursorController : public engine::Component {
 public:
  static CursorController* instance() { return instance_.get(); }
  // The pointer's state as the game set it.
  static bool visible() { return visible_; }

  glm::vec3 oldPos{0};

  void hideCursor();
  void showCursor();
  engine::Routine checkToHide();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static void Apply(bool on);
  static glm::vec3 PointerPosition();

  static inline engine::Weak<CursorController> instance_;
  static inline bool visible_ = true;
  WaitForSecondsRealtime wait_{0.2};
  int stillChecks_ = 0;
  bool listening_ = false;
};
