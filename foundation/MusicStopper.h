#pragma once
#include <string>
#include "engine/core/Component.h"

class MusicController;

// Fades out the music playing when it starts, then removes itself.
class MusicStopper : public engine::Component {
 public:
  BM_CLONEABLE(MusicStopper)
  void Start() override;
};

// Stops its object's music when the object is destroyed: at once when that music is the
// current one, otherwise the music playing fades out.
class MusicDestroyDisabler : public engine::Component {
 public:
  BM_CLONEABLE(MusicDestroyDisabler)
  MusicDestroyDisabler() = default;
  MusicDestroyDisabler(const MusicDestroyDisabler& o) : engine::Component(o) {}
  void Awake() override;
  void OnDestroy() override;

 private:
  // Kept from creation: the controller may be destroyed just before this component.
  MusicController* controller_ = nullptr;
};

// A persistent "now playing" label that nothing shows.
class MusicLabel : public engine::Component {
 public:
  static void Show(const std::string&) {}
  void Awake() override;
};
