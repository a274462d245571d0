#pragma once
#include "engine/core/Component.h"

// A coin button for phones only: one press adds a coin (for the Gear kind), plays the cash
// sound and hides the button. It shows no video; on a computer it is hidden from the start and
// takes no clicks.
class ButtonAd : public engine::Component {
 public:
  enum class TypeReward : int { None = 0, Gear = 1 };

  BM_CLONEABLE(ButtonAd)

  TypeReward typeReward = TypeReward::None;

  void InitState();
  void ShowAd();
  void GetReward();

  void Awake() override;
  void OnEnable() override { InitState(); }
};
