#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"

namespace engine {
struct Sprite;
}

// Gives its object's image a drawn picture the first time it is shown, so the art of screens
// that may never open costs nothing when their scene is built.
class SpriteOnShow : public engine::Component {
 public:
  BM_CLONEABLE(SpriteOnShow)
  std::function<std::shared_ptr<const engine::Sprite>()> make;

  // Adds one to the object (or replaces its maker).
  static void On(engine::GameObject* object, std::function<std::shared_ptr<const engine::Sprite>()> make);

  // While one lives, nothing is drawn: for a window built awake and hidden at once, whose
  // pictures then come when it first shows.
  struct Hold {
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
  };

  // Off for a run that nothing draws (a headless run taking no picture): the images stay
  // without their pictures. On by default.
  static void SetDrawing(bool on);
  static bool Drawing();

  void Awake() override { woke_ = true; }
  void OnEnable() override;

 private:
  bool woke_ = false;
};
