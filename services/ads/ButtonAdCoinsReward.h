#pragma once
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/Delegates.h"

namespace engine {
class Text;
}

// The coin-video offer on a button: shown only while a video is ready; enabled when the wait
// is over (or the offer ignores it), else disabled with an MM:SS countdown in real time, so
// a paused game still counts down. A click on its object's button shows the video.
class ButtonAdCoinsReward : public engine::Component {
 public:
  BM_CLONEABLE(ButtonAdCoinsReward)

  engine::Weak<engine::Text> labelReward;
  engine::Weak<engine::Text> labelReward2;  // optional
  engine::Weak<engine::Text> labelTime;     // optional
  engine::Weak<engine::GameObject> enableSkin, disableSkin;
  bool alwaysAvailable = false;
  bool customReward = false;  // the reward label stays as built
  int rewardForAd = 25;
  int64_t timeToReward = 0;
  bool enableState = false;
  engine::RoutineHandle counter;
  Utils::Delegates::Callback Succes;  // after a reward, when alwaysAvailable

  void SetReward(int value);
  void SetSuccesListener(Utils::Delegates::Callback callback) { Succes = std::move(callback); }
  void ShowAd();
  void UpdateState();
  void SetEnableState();
  void SetDisableState();
  void ShowStateAfterReward();
  void HideButton();

  void Awake() override;
  void OnEnable() override;
  void OnApplicationFocus(bool focused) override;

 private:
  engine::Routine StartCounter();
};
