#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
class Commics;

// The president's call: a second after the scene starts the phone shakes and rings; accepting
// starts the call's comic, declining leads to the goodbye screen.
class Phone : public engine::Component {
 public:
  BM_CLONEABLE(Phone)
  static constexpr const char* RING = "Audio/Commics/PHONE_VIBRATE";

  engine::Weak<engine::GameObject> screenDisabled, screenIncomingCall, screenCallAccept;
  engine::Weak<Commics> commics;
  engine::Weak<engine::GameObject> guiPhone;
  bool phoneAccepted = false;
  bool acceptFinalStep = true;
  bool autoloadingLevelAfterAnswer = false;
  uint8_t numLevel = 1;
  float delayToLoadLevel = 2;  // real seconds

  void Awake() override;
  void Start() override;
  void Update() override;

  void pressButtonAccept();
  void pressButtonDecline();
  void showGUIPhone();
  void hideGUIPhone();
  void incommingCall();
  void showScreenDisabled();
  void showScreenIncommingCall();
  void showScreenCallAccept();
  void showCommics();
  void pushGame();
  bool ringing() const;

 private:
  static engine::Routine Later(Phone* self);
  static engine::Routine OpenLevelLater(Phone* self);
  void Screen(engine::GameObject* shown);
  engine::Weak<engine::AudioSource> audioSource_;
  bool shaking_ = false;
  bool levelOpening_ = false;  // one delayed opening, however often accept is pressed
  double shakeTime_ = 0;
};
